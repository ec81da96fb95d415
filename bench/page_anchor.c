/* The anchor a loop of runs without a person is measured beside: a plain C
 * program that reads a map file, builds the page of a plain map (the header,
 * the picture's name, rectangles) and writes it beside the map the same safe
 * way the program does: a nameless temporary file in the page's folder with
 * the replaced page's owner and bits, flushed to the disk, linked under a
 * temporary name and renamed over the page, and its folder flushed.
 *
 *   page_anchor <map file>
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char page[1 << 16];
static size_t used;

static void add(const char *text, size_t length)
{
    if (used + length < sizeof page) {
        memcpy(page + used, text, length);
        used += length;
    }
}

static void adds(const char *text)
{
    add(text, strlen(text));
}

/* Appends the map's rectangle line `line` as an area: shape, link, corner, corner. */
static void addArea(char *line)
{
    char *shape = strtok(line, " "), *link = strtok(NULL, " "), *first = strtok(NULL, " ");
    char *second = strtok(NULL, "");
    if (!shape || !link || !first || !second)
        return;
    adds("<AREA SHAPE=");
    adds(shape);
    adds(" COORDS=");
    adds(first);
    adds(",");
    adds(second);
    adds(" href=");
    adds(link);
    adds(">\r\n");
}

static int writeSafely(const char *path)
{
    char folderBuffer[4096];
    snprintf(folderBuffer, sizeof folderBuffer, "%s", path);
    const int fd = open(dirname(folderBuffer), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return 1;
    struct stat old;
    mode_t mode = 0644;
    if (stat(path, &old) == 0) {
        if (fchown(fd, old.st_uid, old.st_gid) != 0)
            return 1;
        mode = old.st_mode & 07777;
    }
    char temporary[4200];
    snprintf(temporary, sizeof temporary, "%s.%06x", path, (unsigned)getpid() & 0xFFFFFFu);
    if (fchmod(fd, mode) != 0 || write(fd, page, used) != (ssize_t)used || fdatasync(fd) != 0 ||
        linkat(fd, "", AT_FDCWD, temporary, AT_EMPTY_PATH) != 0 || rename(temporary, path) != 0)
        return 1;
    /* The folder's entry is flushed after the rename, as the program does. */
    snprintf(folderBuffer, sizeof folderBuffer, "%s", path);
    const int folder = open(dirname(folderBuffer), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || fsync(folder) != 0)
        return 1;
    return close(folder) != 0 || close(fd) != 0;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <map file>\n", argv[0]);
        return 2;
    }
    static char map[1 << 16];
    FILE *in = fopen(argv[1], "rb");
    if (!in)
        return 1;
    const size_t length = fread(map, 1, sizeof map - 1, in);
    fclose(in);
    map[length] = '\0';

    char *lines[128];
    int count = 0;
    for (char *line = strtok(map, "\n"); line && count < 128; line = strtok(NULL, "\n")) {
        line[strcspn(line, "\r")] = '\0';
        lines[count++] = line;
    }
    if (count < 2 || lines[0][0] != '#')
        return 1;
    char *picture = strchr(lines[1], '\'');
    char *end = picture ? strchr(picture + 1, '\'') : NULL;
    if (!end)
        return 1;
    *end = '\0';
    ++picture;
    const size_t nameLength = strcspn(picture, ".");
    char name[256];
    snprintf(name, sizeof name, "%.*s", (int)nameLength, picture);

    adds("<html>\r\n<img src=");
    adds(picture);
    adds(" usemap=#");
    adds(name);
    adds(" border=0 alt=");
    adds(name);
    adds(">\r\n\r\n<MAP NAME=");
    adds(name);
    adds(">\r\n");
    /* The areas are taken apart with strtok too, so the lines are split first. */
    for (int i = 2; i < count; ++i)
        if (lines[i][0] == 'r')
            addArea(lines[i]);
    adds("</map>\r\n");

    char pagePath[4096];
    snprintf(pagePath, sizeof pagePath, "%s.html", argv[1]);
    return writeSafely(pagePath);
}
