// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/Series.h"

#include <algorithm>

namespace numerilo {

// currentIndex_ is either -1 or an index that presentNext set; fillUp only appends, so that index
// stays valid.
const Task* Series::current() const {
    if (currentIndex_ < 0)
        return nullptr;
    return &tasks_[static_cast<std::size_t>(currentIndex_)];
}

Task* Series::open() {
    // A task whose wrongTries_ has reached kMaxWrongTries is given up and, like a solved one,
    // takes no more answers.
    if (currentIndex_ < 0 || wrongTries_ >= kMaxWrongTries)
        return nullptr;
    Task& task = tasks_[static_cast<std::size_t>(currentIndex_)];
    return task.solved ? nullptr : &task;
}

// The count is taken on each call, so it cannot disagree with the tasks.
std::int32_t Series::solvedCount() const {
    return static_cast<std::int32_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& task) { return task.solved; }));
}

const Task& Series::presentNext() {
    tasks_.push_back(generator_.next());
    currentIndex_ = static_cast<std::int32_t>(tasks_.size()) - 1;
    wrongTries_ = 0;
    ++presentedCount_;
    return tasks_.back();
}

void Series::answeredRight() {
    if (Task* task = open())
        task->solved = true;
}

void Series::answeredWrong() {
    if (!open())
        return;
    ++wrongTries_;
    ++wrongTotal_;
    // After the last try open() returns nullptr, so each task is counted as given up at most once.
    if (wrongTries_ == kMaxWrongTries)
        ++givenUpCount_;
}

void Series::fillUp() {
    while (!full())
        tasks_.push_back(generator_.next());
}

void Series::clear() {
    tasks_.clear();
    currentIndex_ = -1;
    presentedCount_ = 0;
    givenUpCount_ = 0;
    wrongTries_ = 0;
    wrongTotal_ = 0;
    solutionSheet_ = false;
    // Without this, a round begun in the old series would carry on into the new one.
    generator_.startNewRound();
}

} // namespace numerilo
