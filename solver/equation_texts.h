#pragma once

// The fixed texts of the solver, in UTF-8. Where a Latin letter stands among
// Cyrillic ones it is written as an escape so that it cannot be mistaken:
// the last letter of each prompt is Latin (a, b, c), "X" is Latin, and in the
// two remarks that begin "Т.к. а=0" the "а" is Cyrillic (U+0430) while the
// "b" of "b=0" is Latin. There is no blank after the commas.

#include <string_view>

namespace quadroots::solver::texts {

inline constexpr std::string_view kPromptA = "введите значение \x61";
inline constexpr std::string_view kPromptB = "введите значение \x62";
inline constexpr std::string_view kPromptC = "введите значение \x63";
inline constexpr std::string_view kNoRoots = "Корней нет";
inline constexpr std::string_view kNoEquation = "Уравнение не существует";
inline constexpr std::string_view kNoEquationAandBZero = "Т.к. \u0430=0 и \x62=0 уравнение не существует.";
inline constexpr std::string_view kLinear = "Т.к. \u0430=0 квадратичная функция,принимает вид линейной функции.";
inline constexpr std::string_view kNegativeDiscriminant = "Дискриминант меньше нуля,корней нет";
inline constexpr std::string_view kZeroRoot = "\x58\x31=0";
inline constexpr std::string_view kFirstRoot = "\x58\x31= ";
inline constexpr std::string_view kSecondRoot = "   \x58\x32= ";
inline constexpr std::string_view kSecondRootCZero = "       \x58\x32= ";
inline constexpr std::string_view kSingleRoot = "\x58= ";

// What the result label shows before the first calculation.
inline constexpr std::string_view kInitialResult = "Здесь будут  корни уравнения.";

}  // namespace quadroots::solver::texts
