// The reference for one quadroots-cli run: the smallest C++ program that
// prints a line of the same length.
#include <iostream>

int main()
{
    std::cout << "X1= 2   X2= 1\n\n";
    return 0;
}
