#pragma once
// Caption tables of the solid-web windows, and the lines they read outside
// their tables (messages that only one case shows). Widget-free: the report
// builders and other paths read a closed window's texts from these tables.

#include "core/captions.h"

// Input window `Form2`: its lines count from the header line (line 1 in a
// normal table), as the window reads them; line 26 carries nothing it shows.
extern const CaptionList kForm2CaptionList;
extern const CaptionTable kForm2Captions;

// Results window `Form3`.
extern const CaptionList kForm3CaptionList;
extern const CaptionTable kForm3Captions;
constexpr int kForm3ParallelMessageLine = 50; // and 51
constexpr int kForm3GuideButtonLine = 52;
constexpr int kForm3SteepRoofLine = 53;
constexpr int kForm3LayoutMessageLine = 158; // and 159

// Report window `Form4`. The parallel-wall message is read from lines 50 and
// 51, the same lines as the results window's copy of it, so one table serves
// both windows (line 52 is the results window's design-guide button).
extern const CaptionList kForm4CaptionList;
extern const CaptionTable kForm4Captions;
constexpr int kForm4TitleLine = 54; // the report title, also the lattice printout's
constexpr int kForm4WallParallelLine = 60;
constexpr int kForm4WallPerpendicularLine = 61;
constexpr int kForm4FireMiddleLine = 62;
constexpr int kForm4FireEndLine = 63;
