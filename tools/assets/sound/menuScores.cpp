/*
 * Holds the music of the menus as data: five scores, each with its tempo, players, form and two
 * sections of eight bars. The texts use the notation that `readTune`, `readChords` and
 * `readFigure` take, so a section needs as many bars of tune as it has words of chords. A bar has
 * 16 steps, except in `kVictory`, where three steps to a beat make it 12. The figures for bass,
 * comping and arpeggio have lengths that divide the bar, and so start afresh with each one.
 */
#include "assets/sound/band.hpp"
#include "assets/sound/score.hpp"

namespace assets::sound {
namespace {

using namespace band;

// clang-format off

// A major: an anthem for the starting grid.
const Score kTitle{
    .file = "title_Racing-Menu_v001.mp3", .beatsPerMinute = 128, .pump = 0.3,
    .players = {kAnthemLead, kBells, kStabs, kPluck, kSawBass, Kit::rock},
    .form = "A+ B- B+ A",
    .sections = {
        {.chords = "A E F#m D A E D E",
         .tune = "E5:3 C#5 E5:2 A5:6 G#5:2 | G#5:3 E5 B4:2 E5:6 r:2 | F#5:3 C#5 F#5:2 A5:4 G#5:2 A5 |"
                 "F#5:6 E5:2 D5:4 r | E5:3 C#5 E5:2 A5:6 B5:2 | B5:3 G#5 E5:2 B5:6 C#6:2 |"
                 "A5:3 F#5 A5:2 D6:4 C#6 | B5:12 r:4",
         .bass = "1-1-1-4-1-1-4-1-", .comping = "x--x--x-x---x-x-", .arpeggio = "1343",
         .drums = "k...s...k.k.s...", .cymbals = "t.u.t.u.t.u.t.o.", .fill = "s.ssh.hhmmll"},
        {.chords = "D E C#m F#m Bm C#m D Esus,E",
         .tune = "r:2 F#5 A5 F#5 A5:4 B5:2 A5 | G#5:6 E5:2 B4:8 | r:2 E5 G#5 E5 G#5:4 B5:2 G#5 |"
                 "A5:6 F#5:2 C#5:8 | D5:3 F#5 B5:6 A5:4 | E5:3 G#5 C#6:6 B5:4 |"
                 "D6:3 C#6 A5:2 F#5:4 A5 | B5:8 G#5:4 r",
         .bass = "1-4-", .comping = "x-----x-----x---", .arpeggio = "12345432",
         .drums = "k...s..kk...s...", .cymbals = "tuo.", .fill = "k.ggssss"}}};

// E minor: a rock riff, answered by a broad chorus.
const Score kHub{
    .file = "seletor_pista_carro_01_Guitar-Mayhem-4.mp3", .beatsPerMinute = 136,
    .players = {kGuitarLead, kOrgan, kRhythmGuitar, kPluck, kPickedBass, Kit::rock},
    .form = "A A+ B B+",
    .sections = {
        {.chords = "Em Em G A Em Em C D",
         .tune = "E4:2 E4 G4 E4:1 B4:3 A4:2 G4 A4 | B4:3 G4 E4:6 r:4 | G4:2 G4 B4 G4:1 D5:3 B4:2 A4 B4 |"
                 "A4:3 C#5 E5:6 r:4 | E4:2 E4 G4 E4:1 B4:3 A4:2 G4 A4 | B4:3 D5 E5:6 r:2 D5 |"
                 "E5:3 G5 E5:2 C5:4 B4:2 C5 | D5:3 A4 F#4:2 D4:4 r",
         .bass = "1-1-1-11-1-11-3-", .comping = "p-1.1.p--.1.p-1.", .arpeggio = "4.3.1.3.",
         .drums = "k.k.s..k..k.s...", .cymbals = "t.t.", .fill = "sskkhhll"},
        {.chords = "C G D Em C G Am B",
         .tune = "G5:6 E5 C5:4 | D5:6 B4:2 G4:4 B4 | A4:6 D5 F#5:4 | E5:10 r:2 E5 F#5 |"
                 "G5:6 E5 G5:4 | B5:6 A5:2 G5:4 D5 | E5:3 C5 A4:2 C5 E5 A5:4 | F#5:6 D#5:2 B4:4 r",
         .bass = "1-", .comping = "p-----p-----p-p-", .arpeggio = "1-3-4-5-",
         .drums = "k...s.k.k...s..g", .cymbals = "o.t.", .fill = "s.hhs.mms.ll"}}};

// G minor: a sly, swung funk.
const Score kSelector{
    .file = "seletor_pista_carro_02_Good-Morning-Doctor-Weird.mp3", .beatsPerMinute = 108, .swing = 0.25,
    .players = {kWahLead, kMarimba, kElectricPiano, kMarimba, kSlapBass, Kit::light},
    .form = "A B+ A+",
    .sections = {
        {.chords = "Gm7 C7 Gm7 C7 Eb7 D7 Gm7 D7",
         .tune = "G4:2 Bb4:1 D5:2 r:1 C#5 D5 F5:2 r D5:4 | E5:2 r:1 C5 r:2 G4 Bb4:3 C5:1 r:4 |"
                 "G4:2 Bb4:1 D5:2 r:1 C#5 D5 F5:2 r G5:4 | G5:2 r:1 E5 r:2 C5 E5:3 G5:1 r:4 |"
                 "G5:3 Eb5 Db5:2 Bb4:4 r:2 G5 | F#5:3 D5 C5:2 A4:4 r:2 F#4 |"
                 "G4:2 Bb4:1 D5 F5:2 D5 G5:4 r | r:2 A5:1 Ab5 A5:2 F#5 D5 C5 A4 r",
         .bass = "1-.1..4.1-.3.34.", .comping = "x-.x..x--..x-.x.", .arpeggio = "..4...3..4..5.4.",
         .drums = "k..ks..g.gk.s..g", .cymbals = "t.tut.tut.tut.o.", .fill = "s.gsh.ml"},
        {.chords = "Cm7 F7 BbM7 EbM7 Adim D7 Gm7 D7",
         .tune = "Eb5:4 G5:3 Bb5:5 G5:2 Eb5 | A5:6 F5:2 C5:4 r | D5:4 F5:3 A5:5 F5:2 D5 | G5:6 Eb5:2 Bb4:4 r |"
                 "C5:2 Eb5 A5:3 G5:1 Eb5:4 C5 | D5:2 F#5 A5:3 C6:1 A5:4 F#5 |"
                 "G5:3 D5 Bb4:2 G4:4 r | A4:2 r:1 A4 C5:2 C#5 D5:4 r",
         .bass = "1--12--23--34-3-", .comping = "x-----x-----.x-.", .arpeggio = "1.23.4.3",
         .drums = "k...s..kk...s.g.", .cymbals = "t.ou", .fill = "k.sg.sss"}}};

// C major: a shuffle on the podium, led by bells.
const Score kVictory{
    .file = "race-complete-the-Ice-Cream-Man.mp3", .beatsPerMinute = 122, .stepsPerBeat = 3,
    .players = {kBells, kFlute, kOrgan, kMarimba, kRoundBass, Kit::light},
    .form = "A+ B A+",
    .sections = {
        {.chords = "C F C G C F Dm,G C",
         .tune = "G5:2 E5:1 G5:2 C6:1 E6:3 C6 | A5:2 C6:1 A5:2 F5:1 A5:6 | G5:2 E5:1 G5:2 C6:1 E6:2 D6:1 C6:3 |"
                 "D6:3 B5 G5 r | G5:2 E5:1 G5:2 C6:1 E6:3 C6 | F6:2 E6:1 C6:2 A5:1 C6:6 |"
                 "D6:2 A5:1 F5:2 A5:1 B5:2 G5:1 B5:2 D6:1 | C6:6 r",
         .bass = "1--...3--..3", .comping = "...x-.", .arpeggio = "1.34.3",
         .drums = "k..s..k.ks..", .cymbals = "t.u", .fill = "sgsh.l"},
        {.chords = "F Fm C A7 D7 G7 C G7",
         .tune = "C6:5 A5:1 F5:2 A5:1 C6:3 | C6:5 Ab5:1 F5:6 | G5:5 E5:1 C5:2 E5:1 G5:3 | A5:2 G5:1 E5:2 G5:1 C#6:6 |"
                 "D6:3 A5:2 F#5:1 A5:3 C6 | B5:3 G5:2 D5:1 G5:3 B5 | C6:1 G5 C6 E6:3 C6 G5 |"
                 "F5:2 G5:1 B5:2 D6:1 G5:3 r",
         .bass = "1--2--3--2--", .comping = "x---.x----..", .arpeggio = "123",
         .drums = "k..s.gk..s.g", .cymbals = "t..o.u", .fill = "hhmmls"}}};

// A, with a flat second and a major third: a winding line over an acid bass.
const Score kRanking{
    .file = "music_08_Snake-Trance_Looping.mp3", .beatsPerMinute = 125, .pump = 0.45,
    .players = {kReed, kHarpsichord, kStrings, kPluck, kAcidBass, Kit::club},
    .form = "A B+ A+",
    .sections = {
        {.chords = "A A Bb A A A Gm A",
         .tune = "A4:2 Bb4:1 C#5:3 D5:2 E5:6 F5:1 D5 | E5:3 C#5 Bb4:2 A4:6 r:2 | Bb4:2 C#5:1 D5:3 E5:2 F5:6 G5:1 F5 |"
                 "E5:10 r:6 | A4:2 Bb4:1 C#5:3 D5:2 E5:6 F5:1 G5 | A5:3 G5:1 F5:2 E5:6 r:2 E5 |"
                 "D5:3 G5 D5:2 Bb4:4 C#5:2 Bb4 | A4:12 r:4",
         .bass = "1.14.11.4.1.31.4", .comping = "x---------------", .arpeggio = "4.34.3.1",
         .drums = "k...k..gk...k.s.", .cymbals = "u.ou", .fill = "k.hhk.ml"},
        {.chords = "Dm Dm Gm Gm Bb Gm Bb A",
         .tune = "A5:6 F5:2 D5 E5 F5 G5 | A5:2 Bb5:1 A5 F5:4 D5 r | Bb5:6 G5:2 D5 E5 G5 A5 |"
                 "Bb5:2 A5:1 Bb5 G5:4 D5 r | D6:3 Bb5 F5:2 Bb5:4 A5:2 Bb5 | Bb5:3 G5 D5:2 G5:4 F5:2 G5 |"
                 "F5:3 D5 Bb4:2 D5:4 E5:2 F5 | E5:6 C#5:2 A4:4 r",
         .bass = ".141", .comping = "x-------", .arpeggio = "13431353",
         .drums = "k...s...k..ks...", .cymbals = "tuou", .fill = "hhmhmlml"}}};

// clang-format on

}  // namespace

// Returns copies in the order written, which the caller may change freely. The scores are private
// to this file, so a new one is heard only once it is listed here. When editing a tune, add up
// each bar with lengths carried over: "A4:2 r:1 A4 C5:2 C#5 D5:4 r" is 2 + 1 + 1 + 2 + 2 + 4 + 4 =
// 16. The tempo fixes the length of a step: in `kVictory` it is 60 / 122 / 3, about 0.164 s, so a
// bar lasts nearly 2 s. The swing of 0.25 in `kSelector` plays odd steps a quarter of a step late.
std::vector<Score> menuScores() {
    return {kTitle, kHub, kSelector, kVictory, kRanking};
}

}  // namespace assets::sound
