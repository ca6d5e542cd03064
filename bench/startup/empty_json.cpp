// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a command-line run: a C++ program that prints an empty JSON document through the
// C++ library and ends. Printing through the C library alone would leave the C++ library unloaded,
// which no program of ours can do.
#include <iostream>

int main() {
    std::cout << "{}\n";
    return 0;
}
