/*
 * Checks the arithmetic calculators and the condition evaluator against tables of texts with their
 * expected values or messages. A formula is analysed first and then calculated, and
 * CalculateFormula does both in one call; variables are set between the two steps. The tables also
 * hold very long and deeply nested texts, which must give an answer or a message rather than
 * exhaust the stack.
 */
#include "platform/foundation/formula/analysis_formula.h"
#include "platform/foundation/formula/formula_calculator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace trelvo::parallel;

namespace {

// A count of zero or less gives an empty text.
CString Repeated(std::u16string_view piece, int count)
{
    CString text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST(FormulaCalculator, CalculatesWhatTheEngineerTypes)
{
    // In the last case the innermost 1+1*1 is 2 and each of the 100 brackets around it adds 1,
    // which gives 102. The 100001 minus signs are an odd number, hence -1.
    const std::pair<CString, double> cases[] = {
        {"", 0},
        {" \t", 0},
        {"2.675", 2.675},
        {".5+5.", 5.5},
        {"007", 7},
        {"1+2*3", 7},
        {"(1 + 2) * 3", 9},
        {"10-4-3", 3},
        {"24/4/3", 2},
        {"-2*-3", 6},
        {"1--2", 3},
        {"+-(1-3)", 2},
        {"（１＋2）×3÷2", 4.5},
        {Repeated(u"1+", 100000) + u"1", 100001},
        {Repeated(u"-", 100001) + u"1", -1},
        {Repeated(u"1+1*(", 100) + u"1+1*1" + Repeated(u")", 100), 102},
    };
    CFormulaCalculator calculator;
    for (const auto& [text, expected] : cases) {
        // Starts at a value no case with empty text expects, so the 0 for such a text must really
        // be written.
        double value = -1;
        EXPECT_TRUE(calculator.CalculateFormula(text, value)) << text.Left(20) << calculator.GetLastError();
        EXPECT_EQ(value, expected) << text.Left(20);
    }
    double zero = 1;
    ASSERT_TRUE(calculator.CalculateFormula("-3*0", zero));
    // In floating point -3*0 is -0.0, which compares equal to 0, so only the sign bit can tell
    // them apart.
    EXPECT_FALSE(std::signbit(zero));
}

TEST(FormulaCalculator, SaysWhyATextIsNoFormula)
{
    // The 350 nines exceed the largest double, about 1.8e308, and the message quotes just the
    // first 40 digits.
    const std::pair<CString, CString> cases[] = {
        {"1+", "表达式不完整，末尾缺少数值。"},
        {"1+*2", "表达式中“*”之前缺少数值。"},
        {"()", "表达式中“)”之前缺少数值。"},
        {"(1", "表达式的括号不匹配。"},
        {"1)", "表达式的括号不匹配。"},
        {"1 2", "表达式中“2”之前缺少运算符。"},
        {"2数量", "表达式中“数”之前缺少运算符。"},
        {"1.2.3", "表达式中的“1.2.3”不是有效的数字。"},
        {".", "表达式中的“.”不是有效的数字。"},
        {"数量+1,5", "表达式中含有无法识别的字符“,”。"},
        {"sqrt(4)", "表达式中不支持函数“sqrt”。"},
        {Repeated(u"9", 350), CString::Format(u"表达式中的“%s…”不是有效的数字。", Repeated(u"9", 40))},
        {Repeated(u"(", 100000), "表达式的括号层次过深。"},
    };
    for (const auto& [text, error] : cases) {
        CFormulaCalculator calculator;
        double value = 1;
        EXPECT_FALSE(calculator.AnalyseFormula(text));
        // Calculating after a failed analysis fails too, and must leave the message of the
        // analysis in place.
        EXPECT_FALSE(calculator.CalculateAnalyse(value));
        EXPECT_EQ(calculator.GetLastError(), error) << text.Left(20);
        EXPECT_TRUE(calculator.GetVariableList().empty());
    }
}

TEST(FormulaCalculator, AValidFormulaCanStillFailToCalculate)
{
    const CString huge = Repeated(u"9", 200);
    // The product of the two huge numbers is about 1e400 and overflows to infinity. Dividing 1 by
    // that would give a harmless-looking 0, so the overflow must be noticed on the way.
    const std::pair<CString, CString> cases[] = {
        {"1/(2-2)", "除数不能为零。"},
        {CString::Format(u"1/(%s*%s)", huge, huge), "计算结果无效或超出范围。"},
        {"sqrt(-1)", "计算结果无效或超出范围。"},
        {"2*n", "变量“n”无法识别。"},
    };
    CFormulaCalculator2 calculator;
    // With an empty list passed, sqrt is still accepted here, whereas CFormulaCalculator refuses
    // it in the test above.
    calculator.SetSoupportedFunction({});
    double value = 1;
    for (const auto& [text, error] : cases) {
        EXPECT_TRUE(calculator.AnalyseFormula(text));
        EXPECT_FALSE(calculator.CalculateAnalyse(value));
        EXPECT_EQ(calculator.GetLastError(), error);
        EXPECT_EQ(value, 0);
    }
    EXPECT_TRUE(calculator.CalculateFormula("sqrt(12.5664/3.1416)*2", value));
    EXPECT_DOUBLE_EQ(value, 4);
}

TEST(FormulaCalculator, AnAnalysedFormulaServesOtherValues)
{
    CFormulaCalculator calculator;
    ASSERT_TRUE(calculator.AnalyseFormula("(2)*数量+F_1/数量"));
    std::vector<CString> names;
    EXPECT_EQ(calculator.GetVariableList(names), 2);
    // Names come in order of first appearance, and the repeated one is listed once.
    EXPECT_EQ(names, (std::vector<CString>{"数量", "F_1"}));
    // A mere prefix of a variable's name is no variable.
    EXPECT_FALSE(calculator.SetVariableValue("数", 1));

    double value = 0;
    calculator.SetVariableValue("F_1", 8);
    // With F_1 at 8: 2*2+8/2 is 8, and 2*4+8/4 is 10. The 0 between them divides by zero, and that
    // failure must not spoil the next calculation.
    for (const auto& [quantity, expected] : {std::pair{2.0, 8.0}, {0.0, 0.0}, {4.0, 10.0}}) {
        calculator.SetVariableValue("数量", quantity);
        EXPECT_EQ(calculator.CalculateAnalyse(value), quantity != 0);
        EXPECT_EQ(value, expected);
    }
    EXPECT_FALSE(calculator.CalculateFormula("数量", value)) << "a new formula must not see old values";
}

TEST(AnalysisFormula, ComparesTextsAndCombinesTheAnswers)
{
    // "and" binds tighter than "or", so the same three comparisons are true without brackets and
    // false with them. A malformed condition answers false, though a field name whose closing
    // bracket is missing is still read.
    const std::pair<CString, bool> cases[] = {
        {" ", true},
        {"“变电”=“变电”", true},
        {"“a”==“A”", false},
        {"“”<>“a” AND “ or ”!=“”", true},
        {"“a”=“a” or “a”=“b” and “a”=“c”", true},
        {"(“a”=“a” || “a”=“b”) && “a”=“c”", false},
        {"[专业]=“变电” and [其他]=“”", true},
        {"“变电”=[专业", true},
        {"[引号]=“x”", false},
        {"“a”=“a” or", false},
        {"“a”=“a", false},
        {"“”=", false},
        {"(“a”=“a”", false},
        {"“a”=“a” “b”", false},
        {Repeated(u"(", 100000), false},
    };
    // The value of 引号 looks like condition text. Pasted between quotes it would read “a”=“a” or
    // “b”=“x” and hold, so the expected false shows that values are compared as plain data.
    const auto fields = [](const CString& name) -> CString {
        return name == u"专业" ? u"变电" : name == u"引号" ? u"a”=“a” or “b" : u"";
    };
    for (const auto& [condition, holds] : cases)
        EXPECT_EQ(CAnalysisFormula(condition, fields).A_AndOr(), holds) << condition.Left(40);
}

} // namespace
