// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// Makes two names in a folder trade places again and again, as fast as it can, until it is
// killed: the file under either name is now one, now the other.
//     swap_names <path> <other path>
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        fprintf(stderr, "usage: swap_names <path> <other path>\n");
        return 2;
    }
    for (;;) {
        if (renameat2(AT_FDCWD, argv[1], AT_FDCWD, argv[2], RENAME_EXCHANGE) != 0) {
            perror("swap_names");
            return 1;
        }
    }
}
