#pragma once
// When the solid-web input window may offer "Suivant": a pure test of the
// record.

struct Module1;

// The Next rule of the input window: true when "Suivant" may be enabled.
// The rule only ever enables; a box that is emptied disables.
bool solidWebNextAllowed(const Module1& record);
