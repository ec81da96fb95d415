// Lays out the five animation frames side by side in one strip.
#pragma once

#include <QImage>

// Frame 0: crank at rest on the left, with the invitation to drop a file;
// 1: sweeping over the left and back; 2: sweeping on the right;
// 3: standing on the right; 4: standing on the left, without the invitation.
QImage frameStrip();
