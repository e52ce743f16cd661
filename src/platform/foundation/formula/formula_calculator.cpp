/*
 * Turns a formula into steps in postfix order and runs them on a small stack of fixed size.
 * AnalyseFormula clears the old state and lets the parser write steps and variable names into the
 * calculator; SetVariableValue then fills in the values, and CalculateAnalyse can run again with
 * other values without a new analysis. Refusals go through Fail, which stores the sentence and
 * returns false, so that a parse method can return it directly and unwind the levels above.
 * CalculateFormula does all this in one call and takes a shortcut for a plain number.
 */
#include "platform/foundation/formula/formula_calculator.h"

#include "platform/foundation/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace trelvo::commkit {

// Names are compared exactly, so "SQRT" is not found, and nullptr makes the parser refuse the
// call. The root of a negative number is NaN, which CalculateAnalyse turns away.
CPoeCalcFunction::Function CPoeCalcFunction::Find(std::u16string_view name) const
{
    if (name == u"sqrt")
        return [](double number) { return std::sqrt(number); };
    return nullptr;
}

} // namespace trelvo::commkit

namespace trelvo::parallel {

namespace {

constexpr int kMaxBrackets = 100;
// Each level of brackets keeps at most a sum and a product waiting.
constexpr int kMaxOperands = 2 * (kMaxBrackets + 1) + 1;
// Also bounds the linear search that AddVariable makes for each name.
constexpr std::size_t kMaxVariables = 1000;
constexpr std::size_t kMaxNumberLength = 400;
constexpr std::size_t kUsualStepCount = 16;

// Stands for the end of the text; it is no character.
constexpr char16_t kEnd = 0xFFFF;

bool IsAscii(char16_t c) { return c <= INT8_MAX; }

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsInNumber(char16_t c) { return IsDigit(c) || c == u'.'; }

// Latin, Greek or Chinese.
bool IsLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || (c >= u'Α' && c <= u'ω') ||
           (c >= u'\u3400' && c <= u'\u9FFF');
}

bool IsInName(char16_t c) { return IsLetter(c) || IsDigit(c); }

// Nothing unless the whole text is one decimal number without a sign.
std::optional<double> PlainNumber(std::u16string_view text)
{
    char digits[kMaxNumberLength];
    if (text.empty() || text.size() > kMaxNumberLength)
        return std::nullopt;
    char* end = digits;
    // Only digits and dots get through, which makes the cast lossless and keeps out the signs,
    // "inf" and "nan" that from_chars might accept or stop at.
    for (const char16_t c : text) {
        if (!IsInNumber(c))
            return std::nullopt;
        *end++ = static_cast<char>(c);
    }
    double number = 0;
    const auto [stop, error] = std::from_chars(digits, end, number, std::chars_format::fixed);
    // from_chars stops at the first character it cannot use: "1.2.3" ends after "1.2" and is
    // refused. A number too large for a double is an error as well.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

CString WithPlainSymbols(std::u16string_view text)
{
    return VrCommonLib::ReplaceFomulaSymbol(bill::toolkit::CCommonToolkit::DBCtoSBCEx(text));
}

// An error sentence around a piece of the formula.
CString Quoting(std::u16string_view before, std::u16string_view piece, std::u16string_view after)
{
    constexpr std::size_t kMaxQuoted = 40;
    std::u16string sentence(before);
    sentence.append(u"“").append(piece.substr(0, kMaxQuoted)).append(piece.size() > kMaxQuoted ? u"…”" : u"”");
    return CString(std::move(sentence.append(after)));
}

} // namespace

// Recursive descent, which appends the steps to the calculator.
class CFormulaCalculator::Parser {
public:
    Parser(CFormulaCalculator& calculator, std::u16string_view text) : calculator_(calculator), text_(text) {}

    bool ParseFormula()
    {
        // Peek reports the end of the text as kEnd, so the same value inside the text would pass
        // for an early end and hide what follows.
        if (text_.find(kEnd) != std::u16string_view::npos)
            return calculator_.Fail(u"表达式中含有无法识别的字符。");
        // An empty formula is accepted without any steps, and its value is 0.
        return Peek() == kEnd || (ParseSum() && (Peek() == kEnd || RefuseAfterOperand()));
    }

private:
    // The next character that is not blank.
    char16_t Peek()
    {
        for (; position_ < text_.size(); ++position_)
            if (!IsBlank(text_[position_]))
                return text_[position_];
        return kEnd;
    }

    bool Accept(char16_t c)
    {
        const bool found = Peek() == c;
        // Peek has already moved position_ past the blanks, so it stands on the character itself
        // and one step consumes it.
        position_ += found;
        return found;
    }

    std::u16string_view TakeWhile(bool (*belongs)(char16_t))
    {
        // Blanks are not skipped here, so the caller has to Peek first.
        const std::size_t first = position_;
        while (position_ < text_.size() && belongs(text_[position_]))
            ++position_;
        return text_.substr(first, position_ - first);
    }

    // The reference holds only until the next Emit, which may move the vector.
    Step& Emit(Operation operation) { return calculator_.steps_.emplace_back(Step{operation}); }

    bool ParseSum()
    {
        bool ok = ParseProduct();
        // Looping makes the signs group from the left: "8-3-2" gives the steps 8, 3, subtract, 2,
        // subtract, which is 3 and not 7.
        for (char16_t sign; ok && ((sign = Peek()) == u'+' || sign == u'-');) {
            ++position_;
            ok = ParseProduct();
            // Emitted even when the operand failed; the steps of a failed analysis are never run.
            Emit(sign == u'+' ? Operation::Add : Operation::Subtract);
        }
        return ok;
    }

    bool ParseProduct()
    {
        bool ok = ParseSigned();
        for (char16_t sign; ok && ((sign = Peek()) == u'*' || sign == u'/');) {
            ++position_;
            ok = ParseSigned();
            Emit(sign == u'*' ? Operation::Multiply : Operation::Divide);
        }
        return ok;
    }

    bool ParseSigned()
    {
        bool negative = false;
        // A run of signs folds into one: "--3" needs no step and "-+3" a single Negate. As
        // products ask here for each factor, "2*-3" is valid too.
        for (char16_t sign; (sign = Peek()) == u'+' || sign == u'-'; ++position_)
            negative ^= sign == u'-';
        const bool ok = ParseOperand();
        if (negative)
            Emit(Operation::Negate);
        return ok;
    }

    bool ParseOperand()
    {
        const char16_t c = Peek();
        if (IsInNumber(c))
            return ParseNumber();
        if (IsLetter(c))
            return ParseName();
        if (Accept(u'('))
            return ParseRestOfBrackets();
        if (c == kEnd)
            return calculator_.Fail(u"表达式不完整，末尾缺少数值。");
        // Such a character stands where a value should begin, as in "2+*3" or "()".
        if (std::u16string_view(u"*/)").find(c) != std::u16string_view::npos)
            return calculator_.Fail(Quoting(u"表达式中", text_.substr(position_, 1), u"之前缺少数值。"));
        return RefuseCharacter();
    }

    bool ParseNumber()
    {
        // Takes "1.2.3" as one piece, so that the error quotes all of it.
        const std::u16string_view digits = TakeWhile(IsInNumber);
        const std::optional<double> number = PlainNumber(digits);
        if (!number)
            return calculator_.Fail(Quoting(u"表达式中的", digits, u"不是有效的数字。"));
        Emit(Operation::Number).number = *number;
        return true;
    }

    bool ParseName()
    {
        const std::u16string_view name = TakeWhile(IsInName);
        // Blanks may stand between a function's name and its bracket, since Accept skips them.
        return Accept(u'(') ? ParseCall(name) : AddVariable(name);
    }

    bool ParseCall(std::u16string_view name)
    {
        const auto function = calculator_.functions_ ? calculator_.functions_->Find(name) : nullptr;
        if (!function)
            return calculator_.Fail(Quoting(u"表达式中不支持函数", name, u"。"));
        // The argument's steps come before the Call, which then finds the value on top of the
        // stack. A function takes exactly one argument.
        const bool ok = ParseRestOfBrackets();
        Emit(Operation::Call).function = function;
        return ok;
    }

    bool AddVariable(std::u16string_view name)
    {
        std::vector<CString>& names = calculator_.names_;
        const std::size_t index =
            std::find_if(names.begin(), names.end(), [&](const CString& known) { return known.View() == name; }) -
            names.begin();
        // A known name has an index below names.size(), so only a new name after 1000 others is
        // refused; repeating a known one still works.
        if (index == kMaxVariables)
            return calculator_.Fail(u"表达式中的变量过多。");
        if (index == names.size())
            names.emplace_back(name);
        // A repeated name gets the index of its first use, so one value serves every place.
        Emit(Operation::Variable).variable = index;
        return true;
    }

    bool ParseRestOfBrackets()
    {
        // Limits the recursion and, through kMaxOperands, the stack that CalculateAnalyse needs.
        if (++depth_ > kMaxBrackets)
            return calculator_.Fail(u"表达式的括号层次过深。");
        const bool ok = ParseSum() && (Accept(u')') || RefuseAfterOperand());
        --depth_;
        return ok;
    }

    bool RefuseAfterOperand()
    {
        const char16_t c = Peek();
        // The end is met here inside an open bracket, as in "(1", and the closing bracket outside
        // of any, as in "1)".
        if (c == kEnd || c == u')')
            return calculator_.Fail(u"表达式的括号不匹配。");
        if (IsInNumber(c) || IsLetter(c) || c == u'(')
            return calculator_.Fail(Quoting(u"表达式中", text_.substr(position_, 1), u"之前缺少运算符。"));
        return RefuseCharacter();
    }

    bool RefuseCharacter()
    {
        // A character outside the basic plane takes two units, and quoting only the first would
        // put broken text into the sentence.
        const bool beginsPair = text_[position_] >= 0xD800 && text_[position_] < 0xDC00;
        return calculator_.Fail(
            Quoting(u"表达式中含有无法识别的字符", text_.substr(position_, beginsPair ? 2 : 1), u"。"));
    }

    CFormulaCalculator& calculator_;
    std::u16string_view text_;
    std::size_t position_ = 0;
    int depth_ = 0;
};

bool CFormulaCalculator::AnalyseFormula(const CString& text)
{
    Forget();
    steps_.reserve(kUsualStepCount);
    // The parser only views its text. The converted text is a temporary that lives to the end of
    // the statement, and so through the whole of ParseFormula.
    if (std::all_of(text.begin(), text.end(), IsAscii))
        analysed_ = Parser(*this, text).ParseFormula();
    else
        analysed_ = Parser(*this, WithPlainSymbols(text)).ParseFormula();
    // A refused formula reports no variables, not those met before the error.
    if (!analysed_)
        names_.clear();
    // Forget emptied the values, so every variable starts without one, and values_ lines up with
    // names_ by index.
    values_.resize(names_.size());
    return analysed_;
}

int CFormulaCalculator::GetVariableList(std::vector<CString>& names) const
{
    names = names_;
    return static_cast<int>(names.size());
}

bool CFormulaCalculator::SetVariableValue(const CString& name, double value)
{
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found != names_.end())
        values_[found - names_.begin()] = value;
    return found != names_.end();
}

bool CFormulaCalculator::CalculateAnalyse(double& value)
{
    value = 0;
    // Repeats the sentence that a failed analysis left behind.
    if (!analysed_)
        return Fail(error_.IsEmpty() ? CString(u"没有可计算的表达式。") : error_);

    // One slot for the empty formula's value, then 203 operands: with 100 brackets open there are
    // 101 levels, each with a sum and a product waiting, and one operand being read.
    double operands[1 + kMaxOperands];
    double* top = operands;
    *top = 0; // the value of an empty formula
    for (const Step& step : steps_) {
        switch (step.operation) {
        case Operation::Number: *++top = step.number; break;
        case Operation::Variable:
            // The analysis stays valid after this failure, so the caller can set the value and
            // calculate again.
            if (!values_[step.variable])
                return Fail(Quoting(u"变量", names_[step.variable].View(), u"无法识别。"));
            *++top = *values_[step.variable];
            break;
        case Operation::Call: *top = step.function(*top); break;
        case Operation::Negate: *top = -*top; break;
        // Dropping top leaves the right operand just above it: for 8 and 3, top then points to 8
        // and top[1] is still 3.
        case Operation::Add: --top, *top += top[1]; break;
        case Operation::Subtract: --top, *top -= top[1]; break;
        case Operation::Multiply: --top, *top *= top[1]; break;
        case Operation::Divide:
            if (*top == 0)
                return Fail(u"除数不能为零。");
            --top, *top /= top[1];
            break;
        }
        // Checked after each step, since a later one could hide an overflow: dividing 1 by
        // infinity would give a harmless-looking 0.
        if (!std::isfinite(*top))
            return Fail(u"计算结果无效或超出范围。");
    }
    value = *top == 0 ? 0 : *top; // never "-0"
    error_.Empty();
    return true;
}

bool CFormulaCalculator::CalculateFormula(const CString& text, double& value)
{
    // Only a bare number takes this way; one with a sign or blanks goes through the parser. Forget
    // drops the previous formula, so that its variables are not reported for this one.
    if (const std::optional<double> number = PlainNumber(text.View())) {
        Forget();
        value = *number;
        return true;
    }
    // Set here because a failed analysis never reaches CalculateAnalyse, which would clear it.
    value = 0;
    return AnalyseFormula(text) && CalculateAnalyse(value);
}

void CFormulaCalculator::Forget()
{
    analysed_ = false;
    steps_.clear();
    names_.clear();
    values_.clear();
    error_.Empty();
}

bool CFormulaCalculator::Fail(CString error)
{
    error_ = std::move(error);
    return false;
}

} // namespace trelvo::parallel
