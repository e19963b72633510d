// The floor under calka's draw loop: it reads the same four answers and makes
// the same count of draws, but writes no prompt, and each draw only takes its
// two values from std::rand().

#include <cstdint>
#include <cstdlib>
#include <iostream>

int main()
{
    double pp = 0;
    double kp = 0;
    double N = 0;
    double max = 0;
    std::cin >> pp >> kp >> N >> max;
    std::uint64_t sum = 0;  // written out, so the calls cannot be dropped
    for (std::int64_t i = 0; static_cast<double>(i) < N; ++i) {
        sum += static_cast<std::uint64_t>(std::rand());
        sum += static_cast<std::uint64_t>(std::rand());
    }
    std::cout << sum;
    return 0;
}
