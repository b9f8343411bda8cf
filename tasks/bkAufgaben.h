#pragma once
// The task set of a practice series and the catalogue of task types.
//
// TAufgaben holds the current task type, the tasks generated so far (in the order of the
// worksheet), the current task and the counters that the end-of-series summary and the
// worksheet report. It is also the generator: GenerateTask draws one new task of the current
// type. A task type is identified by its German caption, compared exactly.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace numerilo {

// The four signs of a task. The multiplication dot is U+2022 BULLET (three bytes in UTF-8, one
// character on screen and paper).
inline constexpr std::string_view SignPlus = "+";
inline constexpr std::string_view SignMinus = "-";
inline constexpr std::string_view SignTimes = "\u2022";
inline constexpr std::string_view SignDivide = ":";

// Type captions that other parts of the program name directly.
inline constexpr std::string_view CaptionKleinesEinmaleins = "Kleines Einmaleins";
inline constexpr std::string_view CaptionEinmaleinsEinerZahl = "Einmaleins einer Zahl";
inline constexpr std::string_view CaptionEinmaleinsDerZahl = "Einmaleins der Zahl";

// One group of the catalogue: a tree node that is not a type, and its type captions in order.
struct TCatalogueGroup {
    std::string_view Caption;
    std::vector<std::string_view> Types;
};

// The catalogue: five groups with 21 type captions, in the order of the task-type tree.
const std::vector<TCatalogueGroup>& Catalogue();

// True when caption is one of the 21 type captions (exact comparison).
bool IsCatalogueType(std::string_view caption);

// The composed caption of the times table of one number, e.g.
// "Einmaleins der Zahl 9 (1 bis 10)".
std::string TimesTableCaption(int number, int from, int to);

// The program's one source of randomness. R(n) is uniform from 0 to n - 1, R(n <= 0) is 0.
// Seeded once: from the system's entropy source, or with a fixed seed for tests and tools.
class TRandom {
public:
    TRandom();
    explicit TRandom(std::uint64_t seed);
    int R(int n);

private:
    std::mt19937_64 engine_;
};

// One task. Only Solved changes after construction.
class TMatheaufgabe {
public:
    TMatheaufgabe(std::int32_t operand1, std::int32_t operand2, std::int32_t result,
                  std::string_view sign);

    std::int32_t Operand1;
    std::int32_t Operand2;
    std::int32_t Result;
    std::string Sign; // "+", "-", "•" or ":"
    bool Solved = false;
};

// Task text as "7 • 8 = 56".
std::string TaskTextOf(std::int32_t operand1, std::string_view sign, std::int32_t operand2,
                       std::int32_t result);

class TAufgaben {
public:
    TAufgaben();                            // seeded from the system's entropy source
    explicit TAufgaben(std::uint64_t seed); // fixed seed: the same series every time

    // Empties Tasks, sets CurrentIndex to -1 and zeroes the five counters and SolutionSheet.
    // Keeps TaskType, the one-number settings, TaskCount and the current-task fields.
    void Clear();
    // Draws one task of TaskType, makes it current and appends it. Does not look at TaskCount.
    void GenerateTask();
    // Generates tasks until Tasks holds TaskCount; nothing when it holds that many or more.
    void FillUp();

    // The current task (the one generated last).
    std::int32_t Operand1 = 0;
    std::int32_t Operand2 = 0;
    std::int32_t Result = 0;
    std::string Sign;
    // The times table of one number: the number and the range of its multipliers.
    std::int32_t TimesNumber = 0;
    std::int32_t RangeFrom = 1; // callers keep RangeFrom <= RangeTo
    std::int32_t RangeTo = 10;
    std::int32_t TaskCount = 40;
    // Counters of the series; only Clear resets them together.
    std::int32_t PresentedCount = 0;
    std::int32_t GivenUpCount = 0;
    std::int32_t SolvedCount = 0;
    std::int32_t WrongTries = 0;
    std::int32_t WrongTotal = 0;
    std::string TaskType{CaptionKleinesEinmaleins};
    std::string TaskText;
    std::int32_t CurrentIndex = -1;
    std::vector<TMatheaufgabe> Tasks;
    bool SolutionSheet = false;

private:
    enum class Rule;
    void Run(Rule rule);
    void SetTask(std::int32_t op1, std::string_view sign, std::int32_t op2, std::int32_t result);
    void KleinesEinmaleins();
    void Multiply(std::int32_t op1, std::int32_t op2);
    void Divide(std::int32_t quotient, std::int32_t divisor, std::int32_t scale = 1);
    void MultiplyUpTo(std::int32_t secondFactor, std::int32_t bound);
    void DivideFrom(std::int32_t x, std::int32_t divisor, std::int32_t scale);
    void AddSub(Rule rule);

    TRandom random_;
};

} // namespace numerilo
