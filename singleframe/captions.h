#pragma once
// Caption table of the single portal frame window `Form17` (lines 160 to 168).

#include "core/captions.h"

extern const CaptionList kForm17CaptionList;
extern const CaptionTable kForm17Captions;
