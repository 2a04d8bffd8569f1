#pragma once

// The two programs built from this tree. The edition is fixed when an executable is built.
enum class Edition
{
    Timed,   // talmir2005: four-line trailer, countdown in minutes
    Untimed, // talmir23: three-line trailer, no countdown
};
