// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/RecordReader.h"

#include "record/RecordSchema.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace numerilo {

namespace {

std::vector<int> splitEntries(const std::string& text) {
    std::vector<int> entries;
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last) {
        int value = 0;
        const auto [end, ec] = std::from_chars(first, last, value);
        if (ec == std::errc())
            entries.push_back(value);
        const char* separator = std::find(end, last, ';');
        first = separator == last ? last : separator + 1;
    }
    return entries;
}

std::int64_t median(std::vector<std::int64_t>& values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 != 0)
        return *middle;
    const std::int64_t upper = *middle;
    const std::int64_t lower = *std::max_element(values.begin(), middle);
    return (lower + upper) / 2;
}

} // namespace

RecordReader::~RecordReader() {
    sqlite3_close_v2(db_);
}

std::optional<RecordReader::Refusal> RecordReader::open(const std::string& path) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return Refusal::Missing;
    if (!S_ISREG(info.st_mode))
        return Refusal::NotARecord;
    SchemaState state = openAs(path, false);
    // A copy in a folder where nothing can be written (a read-only stick) has no journal
    // beside it and gets none: nobody writes to it, so it is read as it lies.
    if (state == SchemaState::Failed && ::access((path + "-wal").c_str(), F_OK) != 0)
        state = openAs(path, true);
    switch (state) {
    case SchemaState::Current:
    case SchemaState::Older:
        break;
    case SchemaState::Newer:
        return Refusal::Newer;
    case SchemaState::Failed:
        return Refusal::Unreadable;
    case SchemaState::Empty:
    case SchemaState::Foreign:
    case SchemaState::Damaged:
        return Refusal::NotARecord;
    }
    return std::nullopt;
}

SchemaState RecordReader::openAs(const std::string& path, bool immutable) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    std::string uri = "file:";
    for (const char c : path) {
        // The few characters a URI's path must not hold as they are.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    if (immutable)
        uri += "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK)
        return SchemaState::Failed;
    // The program may be in the middle of a commit.
    sqlite3_busy_timeout(db_, 2000);
    return schemaState(db_, version_);
}

std::string RecordReader::lastError() const {
    return db_ ? sqlite3_errmsg(db_) : "no record open";
}

bool RecordReader::forEachTask(const std::function<void(const RecordedTask&)>& visit) const {
    // A version-1 file has no type per task: its series' type stands in.
    const char* sql =
        version_ >= 2
            ? "SELECT s.task_type, t.position, t.operand1, t.sign, t.operand2, t.result, t.tries, "
              "t.wrong_entries, t.solved, t.learn_now, t.aid, t.milliseconds, t.ended_ms, "
              "t.task_type FROM tasks t JOIN series s ON s.id = t.series_id ORDER BY t.id"
            : "SELECT s.task_type, t.position, t.operand1, t.sign, t.operand2, t.result, t.tries, "
              "t.wrong_entries, t.solved, t.learn_now, t.aid, t.milliseconds, t.ended_ms, "
              "s.task_type FROM tasks t JOIN series s ON s.id = t.series_id ORDER BY t.id";
    Statement query(db_, sql);
    if (!query.ok())
        return false;
    RecordedTask row;
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        row.seriesType = query.text(0);
        TaskRecord& task = row.task;
        task.position = static_cast<int>(query.integer(1));
        task.operand1 = static_cast<int>(query.integer(2));
        task.sign = query.text(3);
        task.operand2 = static_cast<int>(query.integer(4));
        task.result = static_cast<int>(query.integer(5));
        task.tries = static_cast<int>(query.integer(6));
        task.wrongEntries = splitEntries(query.text(7));
        task.solved = query.integer(8) != 0;
        task.learnNow = query.integer(9) != 0;
        task.aid = aidFromName(query.text(10)).value_or(AidUsed::None);
        task.milliseconds = query.integer(11);
        task.endedMs = query.integer(12);
        task.taskType = query.text(13);
        visit(row);
    }
    return code == SQLITE_DONE;
}

bool RecordReader::typeFigures(std::vector<TypeFigures>& out) const {
    Statement query(db_, "SELECT s.task_type, s.id, t.tries, t.solved, t.milliseconds FROM tasks t "
                         "JOIN series s ON s.id = t.series_id ORDER BY t.id");
    if (!query.ok())
        return false;
    struct Gathered {
        TypeFigures figures;
        std::int64_t lastSeries = -1;
        std::vector<std::int64_t> times;
    };
    std::vector<Gathered> types;
    std::map<std::string, std::size_t> index;
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        const std::string type = query.text(0);
        auto [at, added] = index.try_emplace(type, types.size());
        if (added) {
            types.emplace_back();
            types.back().figures.taskType = type;
        }
        Gathered& g = types[at->second];
        const std::int64_t series = query.integer(1);
        if (series != g.lastSeries) {
            g.lastSeries = series;
            g.figures.series += 1;
        }
        g.figures.tasks += 1;
        if (query.integer(2) == 1 && query.integer(3) != 0)
            g.figures.rightFirstTry += 1;
        g.times.push_back(query.integer(4));
    }
    if (code != SQLITE_DONE)
        return false;
    out.clear();
    for (Gathered& g : types) {
        g.figures.medianMs = median(g.times);
        out.push_back(std::move(g.figures));
    }
    return true;
}

bool RecordReader::factFigures(std::vector<FactFigures>& out) const {
    Statement query(db_, "SELECT operand1, sign, operand2, max(result), count(*), "
                         "sum(tries = 1 AND solved = 1), sum(learn_now) FROM tasks "
                         "GROUP BY operand1, sign, operand2 ORDER BY count(*) DESC, min(id)");
    if (!query.ok())
        return false;
    out.clear();
    int code;
    while ((code = query.step()) == SQLITE_ROW)
        out.push_back({static_cast<int>(query.integer(0)), query.text(1),
                       static_cast<int>(query.integer(2)), static_cast<int>(query.integer(3)),
                       static_cast<int>(query.integer(4)), static_cast<int>(query.integer(5)),
                       static_cast<int>(query.integer(6))});
    return code == SQLITE_DONE;
}

bool RecordReader::dayFigures(std::vector<DayFigures>& out) const {
    Statement query(db_, "SELECT ended_ms, tries, solved FROM tasks ORDER BY id");
    if (!query.ok())
        return false;
    std::map<std::string, DayFigures> days;
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        const std::string day = localTimeText(query.integer(0)).substr(0, 10);
        DayFigures& figures = days[day];
        figures.day = day;
        figures.tasks += 1;
        figures.rightFirstTry += query.integer(1) == 1 && query.integer(2) != 0;
        figures.solved += query.integer(2) != 0;
    }
    if (code != SQLITE_DONE)
        return false;
    out.clear();
    for (auto& [day, figures] : days)
        out.push_back(std::move(figures));
    return true;
}

bool RecordReader::hardTasks(int limit, std::vector<HardTask>& out) const {
    if (version_ < 2) {
        out.clear();
        return db_ != nullptr;
    }
    return queryHardTasks(db_, limit, out);
}

bool RecordReader::overview(LearningOverview& out) const {
    out = {};
    if (!typeFigures(out.types))
        return false;
    for (const TypeFigures& type : out.types) {
        out.series += type.series;
        out.tasks += type.tasks;
        out.rightFirstTry += type.rightFirstTry;
    }
    std::vector<FactFigures> facts;
    if (!factFigures(facts))
        return false;
    for (const FactFigures& fact : facts) {
        if (!onTimesMap(fact.operand1, fact.sign, fact.operand2))
            continue;
        MapCell& cell = out.cell(fact.operand1, fact.operand2);
        cell.asked = fact.asked;
        cell.rightFirstTry = fact.rightFirstTry;
    }
    if (!dayFigures(out.days))
        return false;
    if (std::ssize(out.days) > LearningOverview::kTrendDays)
        out.days.erase(out.days.begin(), out.days.end() - LearningOverview::kTrendDays);
    std::vector<HardTask> hard;
    if (!hardTasks(-1, hard))
        return false;
    out.hardCount = static_cast<int>(hard.size());
    for (const HardTask& task : hard)
        if (onTimesMap(task.operand1, task.sign, task.operand2))
            out.cell(task.operand1, task.operand2).hard = true;
    if (std::ssize(hard) > LearningOverview::kHardestShown)
        hard.resize(LearningOverview::kHardestShown);
    out.hardest = std::move(hard);
    return true;
}

} // namespace numerilo
