// The reference for the batch throughput: reads lines with std::getline and
// writes a short line back for each, with the streams set up for speed
// (unsynchronised, untied) as any careful filter would.
#include <iostream>
#include <string>

int main()
{
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << "ok\n";
    }
    return std::cout.good() ? 0 : 1;
}
