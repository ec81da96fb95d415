// The name Windows opens for a path, as both builds name the page by it.
#include "convert/opened_name.h"

#include <gtest/gtest.h>

TEST(OpenedPath, WindowsDropsTheDotsAndSpacesThatEndTheLastPartOnly)
{
    struct Case {
        const char *name;
        const char *path;
        // Equal to path in the cases where nothing may be dropped.
        const char *opened;
    };
    const Case cases[] = {
        {"a trailing dot", "C:\\maps\\photo.map.", "C:\\maps\\photo.map"},
        {"dots and spaces mixed", "C:\\maps\\photo.map. . .", "C:\\maps\\photo.map"},
        {"a trailing space", "photo.map ", "photo.map"},
        {"forward slashes", "maps/photo.map..", "maps/photo.map"},
        {"nothing to drop", "C:\\maps\\photo.map", "C:\\maps\\photo.map"},
        {"a dot inside the name stays", "C:\\maps\\a.b.map", "C:\\maps\\a.b.map"},
        {"a folder's trailing dot is not the last part's", "C:\\maps.\\photo.map", "C:\\maps.\\photo.map"},
        {"a path ending in a separator", "C:\\maps.\\", "C:\\maps.\\"},
        {"the folder itself", ".", "."},
        {"the folder above", "..", ".."},
        {"the folder above, after a folder", "C:\\maps\\..", "C:\\maps\\.."},
        {"the current folder of a drive", "C:.", "C:."},
        {"a last part of dots and spaces only", "C:\\maps\\. .", "C:\\maps\\. ."},
        {"the literal form is taken as written", "\\\\?\\C:\\maps\\photo.map.",
         "\\\\?\\C:\\maps\\photo.map."},
        {"an empty path", "", ""},
        {"a full-width space is a character", "photo.map\xE3\x80\x80", "photo.map\xE3\x80\x80"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as bytes, so separators must also keep the form they came in.
        EXPECT_EQ(quenby::windowsOpenedPath(c.path), c.opened);
    }
}
