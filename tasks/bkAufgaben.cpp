/*
 * Draws the tasks of a practice series and holds the catalogue of task types. GenerateTask turns
 * the caption in TaskType into a Rule by its position in kDispatchCaptions. A caption that matches
 * none of them becomes the one-number rule when it contains "Einmaleins der Zahl", and the small
 * times table otherwise. Run sends each rule to a helper that draws numbers from the single
 * TRandom member. Every helper ends in SetTask, which writes the current-task fields, and
 * GenerateTask then appends those fields to Tasks.
 */
#include "tasks/bkAufgaben.h"

#include <array>

namespace numerilo {

namespace {

// Five groups with 21 captions. "Einmaleins einer Zahl" is listed here but not in
// kDispatchCaptions and does not contain "Einmaleins der Zahl", so GenerateTask draws
// small-times-table tasks for it.
const std::vector<TCatalogueGroup> kCatalogue = {
    {"Einmaleins",
     {"Kleines Einmaleins", "Großes Einmaleins", "Zehner-Einmaleins", "Einmaleins einer Zahl"}},
    {"Addieren und Subtrahieren",
     {"Addieren und Subtrahieren bis 10", "Addieren und Subtrahieren bis 20 ohne Zehnerübergang",
      "Addieren und Subtrahieren bis 20", "Addieren und Subtrahieren bis 100 mit Zehnerzahl",
      "Addieren und Subtrahieren bis 100 ohne Zehnerübergang", "Addieren und Subtrahieren bis 100",
      "Addieren und Subtrahieren bis 1000", "Addieren und Subtrahieren bis 10000"}},
    {"Dividieren",
     {"Dividieren bis 100", "Dividieren bis 1000 durch einstellige Zahl",
      "Dividieren bis 1000 durch zweistellige Zahl", "Dividieren durch Zehnerzahl"}},
    {"Multiplizieren",
     {"Multiplizieren bis 1000 mit einstelliger Zahl",
      "Multiplizieren bis 1000 mit zweistelliger Zahl", "Multiplizieren bis 1000000"}},
    {"Gemischte Aufgaben", {"Gemischte Aufgaben bis 100", "Gemischte Aufgaben bis 1000"}},
};

} // namespace

// The generation rules, in the order in which GenerateTask compares their captions.
enum class TAufgaben::Rule {
    // The order of these enumerators must match kDispatchCaptions, because GenerateTask turns an
    // index i of that array into Rule i by a cast. OneNumber has index 20, one past the end of the
    // array, so only the substring fallback in GenerateTask reaches it.
    Mixed100,
    Mixed1000,
    Kleines,
    Grosses,
    Zehner,
    AddSub10,
    AddSub20Ohne,
    AddSub20,
    AddSub100Zehnerzahl,
    AddSub100Ohne,
    AddSub100,
    AddSub1000,
    AddSub10000,
    Div100,
    Div1000Einstellig,
    Div1000Zweistellig,
    DivZehnerzahl,
    Mult1000Einstellig,
    Mult1000Zweistellig,
    Mult1000000,
    OneNumber,
};

namespace {

// Dispatch order: the two mixed types, the times tables, then the groups in catalogue order.
constexpr std::array<std::string_view, 20> kDispatchCaptions = {
    "Gemischte Aufgaben bis 100",
    "Gemischte Aufgaben bis 1000",
    "Kleines Einmaleins",
    "Großes Einmaleins",
    "Zehner-Einmaleins",
    "Addieren und Subtrahieren bis 10",
    "Addieren und Subtrahieren bis 20 ohne Zehnerübergang",
    "Addieren und Subtrahieren bis 20",
    "Addieren und Subtrahieren bis 100 mit Zehnerzahl",
    "Addieren und Subtrahieren bis 100 ohne Zehnerübergang",
    "Addieren und Subtrahieren bis 100",
    "Addieren und Subtrahieren bis 1000",
    "Addieren und Subtrahieren bis 10000",
    "Dividieren bis 100",
    "Dividieren bis 1000 durch einstellige Zahl",
    "Dividieren bis 1000 durch zweistellige Zahl",
    "Dividieren durch Zehnerzahl",
    "Multiplizieren bis 1000 mit einstelliger Zahl",
    "Multiplizieren bis 1000 mit zweistelliger Zahl",
    "Multiplizieren bis 1000000",
};

} // namespace

// Returns a reference to the file-level vector, which lives for the whole run of the program.
const std::vector<TCatalogueGroup>& Catalogue() {
    return kCatalogue;
}

// Linear scan over all groups. A composed caption such as "Einmaleins der Zahl 7 (1 bis 10)" is
// not in the catalogue, so it gives false.
bool IsCatalogueType(std::string_view caption) {
    for (const auto& group : kCatalogue)
        for (auto type : group.Types)
            if (type == caption)
                return true;
    return false;
}

// Example: (9, 1, 10) gives "Einmaleins der Zahl 9 (1 bis 10)". The result always contains
// CaptionEinmaleinsDerZahl, which is what lets GenerateTask pick the one-number rule for it.
std::string TimesTableCaption(int number, int from, int to) {
    return std::string(CaptionEinmaleinsDerZahl) + " " + std::to_string(number) + " (" +
           std::to_string(from) + " bis " + std::to_string(to) + ")";
}

TRandom::TRandom() : engine_(std::random_device{}()) {}

// mt19937_64 produces the same sequence for the same seed, so a seeded TAufgaben repeats its
// series.
TRandom::TRandom(std::uint64_t seed) : engine_(seed) {}

// For n <= 0 the engine is not consulted and does not advance. Example: R(10) + 1 lies in 1 .. 10.
int TRandom::R(int n) {
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

TMatheaufgabe::TMatheaufgabe(std::int32_t operand1, std::int32_t operand2, std::int32_t result,
                             std::string_view sign)
    : Operand1(operand1), Operand2(operand2), Result(result), Sign(sign) {}

// Example: (7, "•", 8, 56) gives "7 • 8 = 56". The text includes the result.
std::string TaskTextOf(std::int32_t operand1, std::string_view sign, std::int32_t operand2,
                       std::int32_t result) {
    std::string text = std::to_string(operand1);
    text += ' ';
    text += sign;
    text += ' ';
    text += std::to_string(operand2);
    text += " = ";
    text += std::to_string(result);
    return text;
}

TAufgaben::TAufgaben() = default;

TAufgaben::TAufgaben(std::uint64_t seed) : random_(seed) {}

void TAufgaben::Clear() {
    Tasks.clear();
    CurrentIndex = -1;
    PresentedCount = 0;
    GivenUpCount = 0;
    SolvedCount = 0;
    WrongTries = 0;
    WrongTotal = 0;
    SolutionSheet = false;
}

// Setting both operands to 1 is the precondition KleinesEinmaleins relies on. WrongTries counts
// the tries on one task only, so it starts again at 0 for each new task.
void TAufgaben::GenerateTask() {
    Operand1 = 1;
    Operand2 = 1;
    WrongTries = 0;

    // This is the fallback for any caption that matches no entry and does not contain "Einmaleins
    // der Zahl", the empty caption included.
    Rule rule = Rule::Kleines;
    bool found = false;
    for (std::size_t i = 0; i < kDispatchCaptions.size(); ++i) {
        if (TaskType == kDispatchCaptions[i]) {
            rule = static_cast<Rule>(i);
            found = true;
            break;
        }
    }
    // The substring may appear anywhere in the caption, so "Einmaleins der Zahlen 3, 4, 7 (1 bis
    // 10)" also selects OneNumber. The check runs only when no exact match was found.
    if (!found && TaskType.find(CaptionEinmaleinsDerZahl) != std::string::npos)
        rule = Rule::OneNumber;
    Run(rule);

    // The current-task fields written by Run are copied into a new TMatheaufgabe, which then
    // becomes the current index.
    Tasks.emplace_back(Operand1, Operand2, Result, Sign);
    CurrentIndex = static_cast<std::int32_t>(Tasks.size()) - 1;
}

void TAufgaben::FillUp() {
    while (static_cast<std::int32_t>(Tasks.size()) < TaskCount)
        GenerateTask();
}

void TAufgaben::SetTask(std::int32_t op1, std::string_view sign, std::int32_t op2,
                        std::int32_t result) {
    Operand1 = op1;
    Operand2 = op2;
    Result = result;
    Sign = sign;
    TaskText = TaskTextOf(op1, sign, op2, result);
}

// The two mixed rules pick one of their sub-rules and recurse once. None of those sub-rules is
// mixed, so the recursion never goes deeper than one level.
void TAufgaben::Run(Rule rule) {
    auto R = [this](int n) { return random_.R(n); };
    switch (rule) {
    case Rule::Mixed100: {
        static constexpr std::array<Rule, 4> kRules = {Rule::Kleines, Rule::Zehner, Rule::AddSub100,
                                                       Rule::Div100};
        // Each of the four sub-rules has a chance of one in four. The three sub-rules of Mixed1000
        // have one in three each.
        Run(kRules[static_cast<std::size_t>(R(4))]);
        return;
    }
    case Rule::Mixed1000: {
        static constexpr std::array<Rule, 3> kRules = {Rule::Mult1000Zweistellig, Rule::AddSub1000,
                                                       Rule::Div1000Zweistellig};
        Run(kRules[static_cast<std::size_t>(R(3))]);
        return;
    }
    case Rule::Kleines:
        KleinesEinmaleins();
        return;
    case Rule::Grosses: {
        // The first factor lies in 2 .. 20 and the second in 11 .. 20, so the largest product is
        // 20 • 20 = 400.
        const int op1 = R(19) + 2;
        const int op2 = R(10) + 11;
        Multiply(op1, op2);
        return;
    }
    case Rule::Zehner: {
        // A factor in 2 .. 10 times a multiple of ten in 10 .. 90, for example 4 • 70 = 280.
        const int op1 = R(9) + 2;
        const int op2 = (R(9) + 1) * 10;
        Multiply(op1, op2);
        return;
    }
    case Rule::OneNumber:
        // The drawn multiplier becomes Operand1 and TimesNumber becomes Operand2. With range 1 ..
        // 10 this is R(10) + 1. If RangeTo < RangeFrom, R returns 0 and the multiplier is
        // RangeFrom.
        Multiply(RangeFrom + R(RangeTo - RangeFrom + 1), TimesNumber);
        return;
    case Rule::Mult1000Einstellig:
        // A second factor of 9 gives a bound of 1000 / 9 = 111. The first factor then lies in 2 ..
        // 111, so the product is at most 999.
        MultiplyUpTo(R(9) + 1, 1000);
        return;
    case Rule::Mult1000Zweistellig:
        MultiplyUpTo(R(70) + 5, 1000);
        return;
    case Rule::Mult1000000:
        // A second factor of 100 allows a first factor up to 10000, which makes the product at
        // most 1000000. A second factor of 999 allows up to 1001, which makes it at most 999999.
        MultiplyUpTo(R(900) + 100, 1000000);
        return;
    case Rule::Div100: {
        // The quotient and the divisor both lie in 2 .. 10, so the dividend is at most 100.
        // Example: q = 7, d = 8 gives 56 : 8 = 7.
        const int q = R(9) + 2;
        const int d = R(9) + 2;
        Divide(q, d);
        return;
    }
    case Rule::Div1000Einstellig: {
        // Example: x = 100, d = 7 gives quotient 14, so the task is 98 : 7 = 14.
        const int x = R(970) + 30;
        DivideFrom(x, R(8) + 2, 1);
        return;
    }
    case Rule::Div1000Zweistellig: {
        // The divisor lies in 8 .. 99, so the quotient can be 1. Example: x = 100, d = 99 gives 99
        // : 99 = 1.
        const int x = R(900) + 100;
        DivideFrom(x, R(92) + 8, 1);
        return;
    }
    case Rule::DivZehnerzahl: {
        // Scale 10 multiplies both the dividend and the divisor by ten. Example: x = 100, d = 7
        // gives 980 : 70 = 14, and the dividend stays at most 9990.
        const int x = R(970) + 30;
        DivideFrom(x, R(8) + 2, 10);
        return;
    }
    default:
        // What remains here are the eight add-and-subtract rules.
        AddSub(rule);
        return;
    }
}

// Any 1 that is drawn is drawn again, so each factor is uniform over 2 .. 10.
void TAufgaben::KleinesEinmaleins() {
    // Operand1 and Operand2 are 1 here (set by GenerateTask), so each loop draws at least once.
    while (Operand1 < 2)
        Operand1 = random_.R(10) + 1;
    while (Operand2 < 2)
        Operand2 = random_.R(10) + 1;
    Multiply(Operand1, Operand2);
}

void TAufgaben::Multiply(std::int32_t op1, std::int32_t op2) {
    SetTask(op1, SignTimes, op2, op1 * op2);
}

void TAufgaben::MultiplyUpTo(std::int32_t secondFactor, std::int32_t bound) {
    // The second factor is drawn first and bounds the first: 2 .. bound div secondFactor.
    const std::int32_t m = bound / secondFactor;
    Multiply(random_.R(m - 1) + 2, secondFactor);
}

// Building the dividend from the quotient makes every division exact.
void TAufgaben::Divide(std::int32_t quotient, std::int32_t divisor, std::int32_t scale) {
    SetTask(quotient * divisor * scale, SignDivide, divisor * scale, quotient);
}

// Example: x = 100, divisor 7 gives quotient 14 and dividend 98.
void TAufgaben::DivideFrom(std::int32_t x, std::int32_t divisor, std::int32_t scale) {
    // The dividend is the largest multiple of the divisor not above x.
    Divide(x / divisor, divisor, scale);
}

// Each try first draws the operation with even odds and then the numbers. Tries repeat until the
// task is acceptable. SetTask runs on every try, so the fields hold the last, accepted draw.
void TAufgaben::AddSub(Rule rule) {
    auto R = [this](int n) { return random_.R(n); };
    for (;;) {
        const bool addition = R(2) == 0;
        int op1 = 0;
        int op2 = 0;
        int result = 0;
        switch (rule) {
        case Rule::AddSub10:
            if (addition) {
                // The sum s lies in 1 .. 10 and the first summand t in 1 .. s. Example: s = 6, t =
                // 4 gives 4 + 2 = 6. When t = s, op2 is 0 and the check at the end of the loop
                // rejects the try.
                const int s = R(10) + 1;
                result = s;
                const int t = R(s) + 1;
                op1 = t;
                op2 = s - t;
            } else {
                // The difference e lies in 0 .. 9 - op2. When op2 = 10, R(0) is 0 and the task 10
                // - 10 is rejected as a zero difference.
                op2 = R(10) + 1;
                const int e = R(10 - op2);
                op1 = op2 + e;
                result = e;
            }
            break;
        case Rule::AddSub20Ohne:
        case Rule::AddSub100Ohne: {
            // R(2) gives a tens digit of 0 or 1 (up to 20). R(9) gives a tens digit of 0 .. 8.
            const int tens = rule == Rule::AddSub20Ohne ? 2 : 9;
            op2 = R(8) + 2;
            if (addition) {
                // Example: op2 = 3 allows u in 1 .. 6. With tens digit 4 and u = 5 this gives 45 +
                // 3 = 48.
                const int u = R(9 - op2) + 1;
                op1 = u + 10 * R(tens);
                result = op1 + op2;
            } else {
                // The units digit v lies in op2 .. 9, so the units subtract without borrowing.
                // Example: op2 = 4, v = 7, tens digit 3 gives 37 - 4 = 33.
                const int v = R(10 - op2) + op2;
                op1 = v + 10 * R(tens);
                result = op1 - op2;
            }
            break;
        }
        case Rule::AddSub20:
        case Rule::AddSub100: {
            // AddSub20 draws from 1 .. 20 and AddSub100 from 20 .. 99. For subtraction, op2 = op1
            // gives 0, and that try is rejected below.
            const int span = rule == Rule::AddSub20 ? 20 : 80;
            const int base = rule == Rule::AddSub20 ? 1 : 20;
            if (addition) {
                result = R(span) + base;
                op1 = R(result) + 1;
                op2 = result - op1;
            } else {
                op1 = R(span) + base;
                op2 = R(op1) + 1;
                result = op1 - op2;
            }
            break;
        }
        case Rule::AddSub100Zehnerzahl:
        case Rule::AddSub1000:
        case Rule::AddSub10000: {
            const int bound = rule == Rule::AddSub100Zehnerzahl ? 100
                              : rule == Rule::AddSub1000        ? 1000
                                                                : 10000;
            // With Zehnerzahl the second operand is a multiple of ten in 10 .. 90. The other two
            // rules draw it from 100 .. 999.
            op2 = rule == Rule::AddSub100Zehnerzahl ? (R(9) + 1) * 10 : R(900) + 100;
            if (addition) {
                // op1 lies in 1 .. bound - 1 - op2, so the sum stays below the bound. Example:
                // bound 100, op2 30 allows op1 up to 69, giving at most 99.
                op1 = R(bound - 1 - op2) + 1;
                result = op1 + op2;
            } else {
                // e = 0 makes op1 equal op2, which the loop rejects, so the difference is at least
                // 1.
                const int e = R(bound - op2);
                op1 = op2 + e;
                result = e;
            }
            break;
        }
        default:
            break;
        }
        SetTask(op1, addition ? SignPlus : SignMinus, op2, result);

        // A zero difference is rejected for every subtraction rule. A zero second operand is
        // rejected only for AddSub10.
        const bool zeroDifference = !addition && op1 == op2;
        const bool zeroOperand = rule == Rule::AddSub10 && op2 == 0;
        if (!zeroDifference && !zeroOperand)
            return;
    }
}

} // namespace numerilo
