#include <cstdio>

int main()
{
    std::puts("pellow");
    return 0;
}
