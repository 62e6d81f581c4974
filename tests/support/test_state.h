// SPDX-License-Identifier: GPL-3.0-or-later
// The random stream and the world rectangle a test draws with: those of the test's program once
// it made one (EnsureProgramWindows), else the test's own.
#pragma once

#include "common/plot_frame.h"
#include "common/random.h"

// The program's, once a test made the program's windows.
inline RandomStream*& ProgramStream()
{
    static RandomStream* stream = nullptr;
    return stream;
}
inline WorldRect*& ProgramWorld()
{
    static WorldRect* world = nullptr;
    return world;
}

inline RandomStream& Random()
{
    static RandomStream own;
    return ProgramStream() ? *ProgramStream() : own;
}
inline WorldRect& World()
{
    static WorldRect own;
    return ProgramWorld() ? *ProgramWorld() : own;
}
