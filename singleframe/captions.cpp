/*
 * Maps each control of Form17 to its translation-table line and names the window for caption
 * loading.
 */
#include "captions.h"

const CaptionList kForm17CaptionList = {
    {"Command3", 160},
    {"Command2", 161},
    {"Command1", 162},
    {"Label3", 163},
    {"Label5", 164},
    {"Label7", 165},
    {"Label9", 166},
    {"Label10", 167},
    {"Label11", 168},
};
const CaptionTable kForm17Captions = {"Form17", "the single portal frame window", kForm17CaptionList};
