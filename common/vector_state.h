// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing text and painting widgets through Qt can leave the upper halves of the AVX registers
// in use. Until they are cleared, every call of the math library's vector code (its AVX
// logarithm, for one) pays a state transition, which made a batch of logarithms some twenty
// times slower after a tick label was drawn. The drawing surface, the event processing and the
// sample window's progress dialog clear them after such work.
#pragma once

void ClearUpperVectorState();
