#pragma once
// The two-page single portal frame report as a document: page 1 the title,
// the introduction reprinted, the structure type, the sketch and L and H in
// metres; page 2 H/L with its verdict and the column-head displacement, and
// the window's message when a figure of it is not a finite number.

#include "report/frame.h"
#include "report/model.h"

#include <QLocale>
#include <QString>

// What the printout takes from the single portal frame window as it stands
// when "PRINT" is pressed.
struct SingleFrameReportTexts {
    QString title; // hidden Label11
    QString inputHeading; // Label3, heading of section 2
    QString resultsHeading; // Label5, heading of section 3
    QString structureType; // Check3 of the structure-type window
    QString ratio; // Text3 as shown
    QString verdict; // caption of the verdict label shown (Label9 risk, Label7 no risk)
    QString displacement; // Text4 as shown ("/" with a risk)
    QString displacementNote; // Label10
    QString noResult; // the window's word that a figure is no number, or empty
    QString banner; // picture of Image3
    QString sketch; // picture of Image4
    double spanMm = 0; // L as read from Text1
    double heightMm = 0; // H as read from Text2
};

ReportDocument buildSingleFrameReport(
    const SingleFrameReportTexts& texts, const IntroductionTexts& intro, const QLocale& locale = QLocale());
