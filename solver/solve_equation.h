#pragma once

#include <string_view>

#include "solver/result_view.h"

namespace quadroots::solver {

// Solves a x^2 + b x + c = 0 for the three coefficient texts as typed and
// writes the outcome through `view`. Keeps no state between calls.
//
// 1. An empty text (no characters at all; blanks are not empty) gets the
//    prompt for it, tested a, b, c; the remark is left alone.
// 2. The texts are converted with ParseNumber in the order a, b, c.
// 3. The first case that holds decides (-0 counts as zero):
//    1  a = b = c = 0    "Корней нет"                 remark "Уравнение не существует"
//    2  a = c = 0        "X1=0"                       remark cleared
//    3  b = c = 0        "X= 0"                       remark cleared
//    4  a = b = 0        "Корней нет"                 remark "Т.к. а=0 и b=0 ..."
//    5  a = 0            remark "Т.к. а=0 квадратичная ..." written first, then
//                        "X= " x with x = -c/b
//    6  b = 0            t = -c/a; t > 0: "X1= " r "   X2= " -r with
//                        r = sqrt(t); otherwise "Корней нет"; remark cleared
//    7  c != 0           D = b*b - (4*a)*c; D > 0: "X1= " x1 "   X2= " x2;
//                        D < 0: "Дискриминант меньше нуля,корней нет";
//                        D = 0: "X= " -b/(2a); remark cleared
//    8  c = 0            "X1= 0       X2= " -b/a; remark cleared
//    All arithmetic is extended; each derived value is stored as a double.
//    The two roots of case 7 come from q = (-b -/+ sqrt(D)) / 2 with the sign
//    of -b, so they never cancel: x1, the root of "-b + sqrt(D)", is q/a for
//    b < 0 and c/q otherwise; x2 is the other one.
//
// Failures (not caught): EConvertError or EOverflow from ParseNumber before
// anything is written; EOverflow when a derived value is beyond the double
// range, with nothing written except, in case 5, the remark.
void SolveEquation(std::string_view aText, std::string_view bText, std::string_view cText, TResultView& view);

}  // namespace quadroots::solver
