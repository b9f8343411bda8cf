// SPDX-FileCopyrightText: The Numerilo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/RecordReader.h"

#include "record/RecordSchema.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <unordered_map>

#include <sys/stat.h>
#include <unistd.h>

namespace numerilo {

namespace {

// Reads semicolon-separated integers and skips any field that does not parse, so "7;-1;x;12" gives
// {7, -1, 12}. After a failed parse, from_chars returns its start, and the search for the next
// separator begins there. An empty text gives no entries.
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

// The values are reordered in place. After nth_element, every value before middle is no greater
// than it, so the largest of them is the lower middle value. For example, {4, 1, 3, 2} gives 3 and
// 2, so (2 + 3) / 2 = 2. An empty list gives 0.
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

// Any earlier connection is closed first, so a reader can be opened again. A directory or other
// non-regular file is refused before SQLite sees it.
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
    // Current and Older schemas are both read. Empty, Foreign and Damaged files are all reported
    // as not a record.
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

// Without an open database, the owner is empty.
RecordOwner RecordReader::owner() const {
    return db_ ? readOwner(db_) : RecordOwner{};
}

// Every call drops the previous connection before opening again. With immutable, SQLite treats the
// file as unchangeable and opens it without locking or a journal.
SchemaState RecordReader::openAs(const std::string& path, bool immutable) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    std::string uri = "file:";
    for (const char c : path) {
        // The few characters a URI's path must not hold as they are.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            // "%%%02X" writes a percent sign and two hex digits, three characters plus the
            // terminator, which fits escaped[4]; '#' becomes "%23".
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

// One RecordedTask is refilled for every row, so visit receives the same object each time and must
// copy whatever it keeps. A false result can follow rows that were already visited.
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
        // An aid name that no AidUsed has is read as None.
        task.aid = aidFromName(query.text(10)).value_or(AidUsed::None);
        task.milliseconds = query.integer(11);
        task.endedMs = query.integer(12);
        task.taskType = query.text(13);
        visit(row);
    }
    return code == SQLITE_DONE;
}

// Types appear in the order their first task is met. A series is counted whenever its id differs
// from the id of the previous task of the same type in id order. out is left untouched on any
// failure.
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
        // Right at the first try means exactly one try and solved.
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

// Groups tasks by operand 1, sign and operand 2, most asked first, with ties ordered by the
// earliest task. max(result) gives each group one result.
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

// The day is the first ten characters of localTimeText, and the map orders the days by that text.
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

// A version-1 file reads as having no hard tasks. That counts as success only while a database is
// open.
bool RecordReader::hardTasks(int limit, std::vector<HardTask>& out) const {
    if (version_ < 2) {
        out.clear();
        return db_ != nullptr;
    }
    return queryHardTasks(db_, limit, out);
}

bool RecordReader::overview(LearningOverview& out) const {
    // One pass over the tasks in the order they ended, which a window opened over a record of
    // years can afford: the series' types from their own small table, every text compared in
    // SQLite's memory, the local day worked out once per day.
    out = {};
    // Maps a series id to the index of its type in types.
    std::unordered_map<std::int64_t, std::size_t> typeOfSeries;
    struct Gathered {
        TypeFigures figures;
        std::int64_t lastSeries = -1;
        std::vector<std::int64_t> times;
    };
    std::vector<Gathered> types;
    {
        Statement series(db_, "SELECT id, task_type FROM series");
        if (!series.ok())
            return false;
        std::map<std::string, std::size_t, std::less<>> index;
        int code;
        while ((code = series.step()) == SQLITE_ROW) {
            // index.size() is read before the insertion, so a new caption gets the next free index
            // in the order of the series table.
            const auto [at, added] = index.try_emplace(series.text(1), index.size());
            if (added) {
                types.emplace_back();
                types.back().figures.taskType = at->first;
            }
            typeOfSeries[series.integer(0)] = at->second;
        }
        if (code != SQLITE_DONE)
            return false;
    }
    // Only types that have tasks enter typeOrder, so a type whose series hold no task never
    // appears among the figures.
    std::vector<std::size_t> typeOrder; // as first practised
    std::vector<bool> practised(types.size(), false);
    Statement query(db_, version_ >= 2
                             ? "SELECT series_id, operand1, sign, operand2, result, tries, solved, "
                               "learn_now, milliseconds, ended_ms, task_type FROM tasks ORDER BY id"
                             : "SELECT series_id, operand1, sign, operand2, result, tries, solved, "
                               "learn_now, milliseconds, ended_ms, '' FROM tasks ORDER BY id");
    if (!query.ok())
        return false;
    HardTaskTracker hard;
    LocalDay day;
    int code;
    while ((code = query.step()) == SQLITE_ROW) {
        const std::int64_t series = query.integer(0);
        const int operand1 = static_cast<int>(query.integer(1));
        const std::string_view sign = query.view(2);
        const int operand2 = static_cast<int>(query.integer(3));
        const int tries = static_cast<int>(query.integer(5));
        const bool solved = query.integer(6) != 0;
        const bool learnNow = query.integer(7) != 0;
        const std::int64_t endedMs = query.integer(9);
        const bool firstTry = tries == 1 && solved;

        const auto type = typeOfSeries.find(series);
        if (type != typeOfSeries.end()) {
            Gathered& g = types[type->second];
            if (!practised[type->second]) {
                practised[type->second] = true;
                typeOrder.push_back(type->second);
            }
            if (series != g.lastSeries) {
                g.lastSeries = series;
                g.figures.series += 1;
            }
            g.figures.tasks += 1;
            g.figures.rightFirstTry += firstTry;
            g.times.push_back(query.integer(8));
        }
        if (onTimesMap(operand1, sign, operand2)) {
            MapCell& cell = out.cell(operand1, operand2);
            cell.asked += 1;
            cell.rightFirstTry += firstTry;
        }
        // localDayOf is worked out again only when endedMs leaves the cached [beginMs, endMs)
        // range. A new entry is opened only when the day text differs from the last one, and
        // repeats of an earlier day are merged further down.
        if (endedMs < day.beginMs || endedMs >= day.endMs || out.days.empty()) {
            day = localDayOf(endedMs);
            if (out.days.empty() || out.days.back().day != day.text)
                out.days.push_back({day.text, 0, 0, 0});
        }
        DayFigures& figures = out.days.back();
        figures.tasks += 1;
        figures.rightFirstTry += firstTry;
        figures.solved += solved;
        // A version-1 file has no type per task: its series' type stands in.
        const std::string_view taskType =
            version_ >= 2 || type == typeOfSeries.end()
                ? query.view(10)
                : std::string_view(types[type->second].figures.taskType);
        hard.add(series, operand1, sign, operand2, static_cast<int>(query.integer(4)), tries,
                 solved, learnNow, endedMs, taskType);
    }
    if (code != SQLITE_DONE)
        return false;

    // The totals add up the practised types only. A task whose series id is missing from the
    // series table still counts on the map, on its day and among the hard tasks.
    for (const std::size_t i : typeOrder) {
        Gathered& g = types[i];
        g.figures.medianMs = median(g.times);
        out.series += g.figures.series;
        out.tasks += g.figures.tasks;
        out.rightFirstTry += g.figures.rightFirstTry;
        out.types.push_back(std::move(g.figures));
    }
    // Days in the order of the calendar (a clock set back may have mixed them), the same day
    // met twice made one.
    std::map<std::string, DayFigures> days;
    for (DayFigures& d : out.days) {
        DayFigures& into = days[d.day];
        into.day = d.day;
        into.tasks += d.tasks;
        into.rightFirstTry += d.rightFirstTry;
        into.solved += d.solved;
    }
    out.days.clear();
    for (auto& [text, figures] : days)
        out.days.push_back(std::move(figures));
    // Only the latest kTrendDays days in calendar order are kept.
    if (std::ssize(out.days) > LearningOverview::kTrendDays)
        out.days.erase(out.days.begin(), out.days.end() - LearningOverview::kTrendDays);

    // hardCount and the hatching on the map use the list fetched with limit -1, before it is cut
    // to kHardestShown. Every hard fact on the map is therefore hatched, not only the ones listed.
    std::vector<HardTask> hardTasks = hard.hardTasks(-1);
    out.hardCount = static_cast<int>(hardTasks.size());
    for (const HardTask& task : hardTasks)
        if (onTimesMap(task.operand1, task.sign, task.operand2))
            out.cell(task.operand1, task.operand2).hard = true;
    // The cut keeps the first kHardestShown tasks in the tracker's order.
    if (std::ssize(hardTasks) > LearningOverview::kHardestShown)
        hardTasks.resize(LearningOverview::kHardestShown);
    out.hardest = std::move(hardTasks);
    return true;
}

} // namespace numerilo
