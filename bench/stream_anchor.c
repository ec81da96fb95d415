/* The anchor a big map's conversion is measured beside: a plain C program
 * that streams the map's bytes, 64 KiB at a time, into a temporary file
 * beside the page, flushes it to the disk and renames it over the page. No
 * conversion can write its page in less, so the program's time over this
 * one's says what the conversion itself costs.
 *
 *   stream_anchor <map file>
 */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <map file>\n", argv[0]);
        return 2;
    }
    const int in = open(argv[1], O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return 1;
    char page[4096], temporary[4200];
    snprintf(page, sizeof page, "%s.html", argv[1]);
    snprintf(temporary, sizeof temporary, "%s.XXXXXX", page);
    const int out = mkstemp(temporary);
    if (out < 0)
        return 1;
    static char block[64 << 10];
    for (;;) {
        const ssize_t got = read(in, block, sizeof block);
        if (got < 0)
            goto failed;
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t written = write(out, block + done, (size_t)(got - done));
            if (written <= 0)
                goto failed;
            done += written;
        }
    }
    if (fdatasync(out) != 0 || close(out) != 0 || rename(temporary, page) != 0)
        goto failed;
    close(in);
    return 0;
failed:
    unlink(temporary);
    return 1;
}
