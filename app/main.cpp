#include <cstdio>

#include "app/app_info.h"

int main() {
    std::printf("%s %s\n", app_info::kTitle, app_info::kVersion);
    return 0;
}
