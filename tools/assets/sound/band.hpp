/*
 * Holds the sound settings of each instrument as compile-time constants, grouped by their role in
 * a song. The named values must keep the order of Instrument's fields, or the code will not
 * compile; fields left out keep their defaults. The bare numbers in braces go by position alone,
 * so two of them can change places unnoticed. Constants like these are private to each source file
 * that includes them, so many files can share the header.
 */
#pragma once

#include "assets/sound/instrument.hpp"

/// The instruments that the scores call for. Their levels do not matter: the mixer evens them out.
namespace assets::sound::band {

// clang-format off

// Leads
constexpr Instrument kAnthemLead{
    .voices = 3, .detuneCents = 9, .envelope = {0.008, 0.3, 0.75, 0.09}, .tone = {3200, 1, 0.15}, .vibratoCents = 16};
// A hundred cents make a semitone, so 20 cents are about 1.2 %, or 5 Hz at 440 Hz. This is the
// widest detuning here, and the most voices.
constexpr Instrument kTranceLead{
    .voices = 5, .detuneCents = 20, .envelope = {0.003, 0.18, 0.55, 0.12}, .tone = {3400, 1.3, 0.12}};
constexpr Instrument kChipLead{
    .wave = Wave::thinPulse, .envelope = {0.002, 0.15, 0.65, 0.02}, .tone = {6500}, .vibratoCents = 28};
constexpr Instrument kSquareLead{
    .wave = Wave::square, .envelope = {0.005, 0.25, 0.7, 0.06}, .tone = {2800, 0.8}, .vibratoCents = 18};
// No wave is named here, nor in the other driven instruments, so they all share Instrument's
// default.
constexpr Instrument kGuitarLead{
    .envelope = {0.004, 0.6, 0.7, 0.06}, .tone = {1500, 0.8, 0.2, 2}, .drive = 4, .vibratoCents = 32};
constexpr Instrument kBrass{
    .voices = 3, .detuneCents = 6, .envelope = {0.02, 0.25, 0.8, 0.07}, .tone = {1900, 1, 0.2, 1.1},
    .vibratoCents = 12};
constexpr Instrument kNeonLead{
    .voices = 2, .detuneCents = 7, .envelope = {0.015, 0.5, 0.8, 0.2}, .tone = {2200, 0.7, 0.4, 1.6}, .sub = 0.3,
    .vibratoCents = 22};
constexpr Instrument kWahLead{
    .wave = Wave::square, .envelope = {0.006, 0.2, 0.6, 0.04}, .tone = {1100, 1.8, 0.08, 3}, .vibratoCents = 35};
// A plain sine has no overtones. Each sine instrument here sets a modulation and leaves the tone
// at its default.
constexpr Instrument kReed{
    .wave = Wave::sine, .envelope = {0.015, 0.3, 0.8, 0.06}, .modulation = {2, 2.2, 2}, .vibratoCents = 30};
// A triangle has only odd overtones, and they weaken fast, so it is soft even with no tone set.
constexpr Instrument kFlute{
    .wave = Wave::triangle, .envelope = {0.025, 0.3, 0.85, 0.1}, .vibratoCents = 20};

// Struck and plucked
constexpr Instrument kBells{
    .wave = Wave::sine, .envelope = {0.002, 0.4, 0.1, 0.3}, .modulation = {4, 1.3, 0.2}};
constexpr Instrument kMarimba{
    .wave = Wave::sine, .envelope = {0.002, 0.16, 0.05, 0.1}, .modulation = {3, 2.2, 0.035}};
constexpr Instrument kElectricPiano{
    .wave = Wave::sine, .voices = 2, .detuneCents = 4, .envelope = {0.003, 0.5, 0.25, 0.08},
    .modulation = {1, 2.2, 0.35}};
constexpr Instrument kPluck{
    .voices = 2, .detuneCents = 8, .envelope = {0.002, 0.12, 0.1, 0.08}, .tone = {900, 2.6, 0.06, 1.4}};
constexpr Instrument kHarpsichord{
    .wave = Wave::thinPulse, .voices = 2, .detuneCents = 3, .envelope = {0.002, 0.2, 0.1, 0.08}, .tone = {3500, 1.2}};
constexpr Instrument kChipBlip{
    .wave = Wave::square, .envelope = {0.002, 0.07, 0.3, 0.015}, .tone = {5000}};

// Chords
constexpr Instrument kStrings{
    .voices = 3, .detuneCents = 12, .envelope = {0.08, 1, 0.9, 0.25}, .tone = {2000}};
constexpr Instrument kStabs{
    .voices = 3, .detuneCents = 15, .envelope = {0.004, 0.15, 0.5, 0.07}, .tone = {1500, 1.7, 0.09}};
constexpr Instrument kOrgan{
    .wave = Wave::sine, .voices = 2, .detuneCents = 6, .envelope = {0.006, 0.1, 0.85, 0.04}, .modulation = {3, 1.3, 9},
    .vibratoCents = 8};
constexpr Instrument kRhythmGuitar{
    .voices = 2, .detuneCents = 7, .envelope = {0.003, 0.2, 0.5, 0.04}, .tone = {1100, 1.2, 0.08, 1.5}, .drive = 6};

// Basses, all with overtones enough for a phone's speaker
constexpr Instrument kSawBass{
    .envelope = {0.003, 0.2, 0.7, 0.025}, .tone = {480, 2, 0.07, 1.2}, .sub = 0.4};
constexpr Instrument kPickedBass{
    .envelope = {0.003, 0.3, 0.6, 0.03}, .tone = {600, 1.4, 0.05}, .sub = 0.4, .drive = 2};
constexpr Instrument kSlapBass{
    .wave = Wave::sine, .envelope = {0.003, 0.25, 0.5, 0.03}, .modulation = {1, 4.5, 0.22}};
constexpr Instrument kRoundBass{
    .wave = Wave::square, .envelope = {0.005, 0.25, 0.5, 0.04}, .tone = {420, 1.5, 0.06}};
constexpr Instrument kAcidBass{
    .envelope = {0.003, 0.15, 0.6, 0.02}, .tone = {380, 2.5, 0.08, 4}, .sub = 0.5, .drive = 1.6};

// clang-format on

}  // namespace assets::sound::band
