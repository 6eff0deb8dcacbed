#pragma once
// The program-wide record that carries choices, inputs, results and a few
// texts from window to window. Every field starts at 0 or empty and lives
// for the whole run; windows read and write fields directly.

#include <QString>
#include <cstdint>

using Integer = std::int16_t; // 16-bit signed, as the record's counts and flags

struct Module1 {
    // Language
    QString strLanguage;
    double dblLanguageColumn = 0;

    // Structure type (last box clicked in the structure-type window)
    Integer intSinglePortalFrame = 0;
    Integer intSolidWebFrames = 0;
    Integer intLatticeFrames = 0;

    // Fire situation shared by the two multi-span paths
    Integer intWallPerpendicular = 0;
    Integer intWallParallel = 0;
    Integer intFireMiddle = 0;
    Integer intFireEnd = 0;
    double dblRoofLoad = 0; // N/m

    // Span and height: metres in the solid-web path, millimetres in the single-frame window
    double dblSpanLength = 0;
    double dblPortalHeight = 0;

    // Solid-web inputs
    double dblRidgeRise = 0; // m
    double dblRoofSlope = 0; // %
    Integer intSpansFire = 0;
    Integer intSpansFireTyped = 0;
    double dblSpansFire = 0;
    Integer intSpansLeft = 0;
    Integer intSpansRight = 0;
    double dblInertiaColumnUser = 0; // cm4
    double dblInertiaColumnTable = 0; // cm4
    double dblInertiaBeamUser = 0; // cm4
    double dblInertiaBeamTable = 0; // cm4
    QString strColumnSection;
    QString strBeamSection;

    // Solid-web entry markers and refill texts
    Integer intRidgeRiseEntered = 0;
    Integer intSpansLeftEntered = 0;
    Integer intSpansRightEntered = 0;
    QString strColumnType;
    QString strBeamType;
    QString strColumnH, strColumnB, strColumnTf, strColumnTw, strColumnR;
    QString strBeamH, strBeamB, strBeamTf, strBeamTw, strBeamR;
    QString strHeightText;

    // Solid-web results
    double dblInertiaColumn = 0;
    double dblCp = 0;
    double dblCth = 0;
    double dblAlpha = 0;
    double dblCLeft = 0;
    double dblCRight = 0;
    double dblStiffnessK = 0;
    double dblStiffnessLeft = 0;
    double dblStiffnessRight = 0;
    double dblEquivalentStiffness = 0;
    double dblPullForce = 0;
    double dblPushDisplacementLeft = 0;
    double dblPushDisplacementRight = 0;
    double dblPullDisplacementLeft = 0;
    double dblPullDisplacementRight = 0;

    // Lattice inputs
    Integer intSpansInFire = 0;
    double dblSpanL1 = 0, dblSpanL2 = 0, dblSpanL3 = 0, dblSpanL4 = 0, dblSpanL5 = 0, dblSpanL6 = 0;
    double dblStiffnessK1 = 0;
    double dblStiffnessK2 = 0;
    QString strCaptionK1;
    QString strCaptionK2;
    Integer intInputPictureMiddle = 0;
    Integer intInputPictureEnd = 0;

    // Lattice results
    double dblPushDisplacement1 = 0;
    double dblPushDisplacement2 = 0;
    double dblPullForce1 = 0;
    double dblPullForce2 = 0;
    double dblPullDisplacement1 = 0;
    double dblPullDisplacement2 = 0;
    Integer intPushPictureMiddle = 0;
    Integer intPushPictureEnd = 0;
    Integer intPullPictureMiddleMulti = 0;
    Integer intPullPictureMiddleSingle = 0;
    Integer intPullPictureEndSingle = 0;
    Integer intPullPictureEndMulti = 0;

    // Introduction texts for the reports
    QString strScopeNote1;
    QString strScopeNote2;
    QString strScopeNote3;
};

// The one record of the running program. Calculations take a Module1& instead
// of calling this, so tests can hand them a record of their own.
Module1& module1();

// Back to the state of a fresh run (tests use this between cases).
void resetModule1();
