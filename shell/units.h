// Twips, the unit of every size and position in a screen definition.
#pragma once

#include <QString>

#include <cmath>
#include <string>

// 1440 twips make an inch; a device-independent pixel is 15 of them.
constexpr int twipsPerPixel = 15;

inline int px(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

inline QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}
