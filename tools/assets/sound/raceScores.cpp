/*
 * Holds the music of the races as data: seven scores, each with its tempo, players, form and
 * sections of eight bars. `kMayhem` has three sections, and its form goes up to C; the others have
 * two. A bar has 16 steps, except in `kAdventure`, whose three steps to a beat make it 12, so its
 * figures are 12, 6 or 3 signs long. The texts use the same notation as `readTune`, `readChords`
 * and `readFigure`, and a section's tune has one bar for each word of its chords.
 */
#include "assets/sound/band.hpp"
#include "assets/sound/score.hpp"

namespace assets::sound {
namespace {

using namespace band;

// clang-format off

// B minor: a flat-out chiptune.
const Score kMayhem{
    .file = "music_01_8-Bit-Mayhem.mp3", .beatsPerMinute = 164,
    .players = {kChipLead, kSquareLead, kChipBlip, kChipBlip, kRoundBass, Kit::chip},
    .form = "A A+ B C- B+",
    .sections = {
        {.chords = "Bm G A F#m Bm G Em F#",
         .tune = "B4:2 D5 F#5 B5:4 F#5:2 A5 B5 | G5:3 F#5:1 D5:2 B4:4 r:2 D5 B4 | A4:2 C#5 E5 A5:4 E5:2 G5 A5 |"
                 "F#5:3 E5:1 C#5:2 A4:4 r:2 C#5 A4 | B4:2 D5 F#5 B5:4 F#5:2 B5 C#6 | D6:3 B5 G5:2 D5 G5 B5:4 |"
                 "G5:3 E5 G5:2 B5 A5 G5 E5 | F#5:2 r F#5 A#5 C#6:4 r",
         .bass = "1-4-1-4-1-4-1143", .comping = "..x...x.", .arpeggio = "1234",
         .drums = "k...s..k.kk.s...", .cymbals = "t.tu", .fill = "sshhmmll"},
        {.chords = "G A D Bm G A F#sus F#",
         .tune = "B5:6 A5:2 G5:4 B5 | A5:6 E5:2 A5 B5 C#6:4 | D6:6 A5:2 F#5:4 A5 | B5:2 A5 F#5 D5 F#5:6 r:2 |"
                 "B5:6 A5:2 G5:4 D6 | C#6:6 A5:2 E5 A5 C#6:4 | B5:3 C#6 B5:2 F#5:8 | A#5:4 C#6:2 A#5 F#5 E5 C#5 r",
         .bass = "1-11", .comping = "x--x--x-", .arpeggio = "4321",
         .drums = "k.k.s...k.k.s.kg", .cymbals = "t.o.", .fill = "s.s.ssss"},
        {.chords = "Em Bm Em Bm G D Em F#",
         .tune = "E5:1 r E5 r G5:2 E5 B5:4 r | D5:1 r D5 r F#5:2 D5 B4:4 r | E5:1 r E5 r G5:2 E5 B5:4 A5:2 G5 |"
                 "F#5:12 r:4 | G5:1 r G5 r B5:2 G5 D6:4 r | F#5:1 r F#5 r A5:2 F#5 D5:4 r |"
                 "E5:2 F#5 G5 A5 B5:4 G5 | F#5:4 A#5 C#6 r",
         .bass = "1--1--3-", .comping = "x-----x-", .arpeggio = "1324",
         .drums = "k.....k.s.....k.", .cymbals = "tuuu", .fill = "ggggggssssss"}}};

// F major with a raised fourth: bright and airborne.
const Score kFantasy{
    .file = "music_02_Arcade-Fantasy.mp3", .beatsPerMinute = 150, .pump = 0.15,
    .players = {kSquareLead, kBells, kElectricPiano, kBells, kSlapBass, Kit::rock},
    .form = "A A+ B B+",
    .sections = {
        {.chords = "FM7 G Am7 C FM7 G Bb C",
         .tune = "C5:2 F5 A5 C6:4 A5:2 G5 A5 | B5:6 G5 D5:4 | C5:2 E5 A5 C6:4 A5:2 G5 A5 | G5:6 E5 r:4 |"
                 "C5:2 F5 A5 C6:4 A5:2 B5 C6 | D6:6 B5 G5:4 | F5:3 Bb5 D6:2 C6 Bb5 F5:4 | G5:12 r:4",
         .bass = "1--1..4-1-.13-4-", .comping = "x--x--x---x-x---", .arpeggio = "1.3.4.3.",
         .drums = "k...s.k..k..s...", .cymbals = "tuuu", .fill = "k.shh.mml.ss"},
        {.chords = "BbM7 C Am7 Dm Gm7 Am7 Bb Csus,C",
         .tune = "D5:3 F5 A5:6 G5:2 F5 | E5:3 G5 C6:6 Bb5:2 A5 | A5:3 G5 E5:6 C5:2 E5 | F5:3 E5:1 D5:8 r:4 |"
                 "Bb4:3 D5 G5:6 F5:2 G5 | C5:3 E5 A5:6 G5:2 A5 | D5:3 F5 Bb5:6 C6:2 D6 | C6:8 G5:4 r",
         .bass = "1-4-1-4-3-4-1-34", .comping = "x-----x---x-----", .arpeggio = "12343243",
         .drums = "k...s...k.k.s..g", .cymbals = "t.o.", .fill = "s.ssmmll"}}};

// D dorian: brass at a gallop.
const Score kAdventure{
    .file = "music_03_Cool-Adventure-Intro.mp3", .beatsPerMinute = 144, .stepsPerBeat = 3,
    .players = {kBrass, kFlute, kStrings, kPluck, kPickedBass, Kit::rock},
    .form = "A A+ B- B+",
    .sections = {
        {.chords = "Dm Dm C G Dm F Bb,C Dm",
         .tune = "D5:3 A4:2 D5:1 F5:3 E5:1 F5 G5 | A5:6 F5:2 E5:1 D5:3 | E5:3 C5:2 E5:1 G5:3 F5:1 E5 C5 |"
                 "D5:6 B4:3 r | D5:3 A4:2 D5:1 F5:3 E5:1 F5 G5 | A5:3 C6 A5:2 G5:1 F5:3 |"
                 "F5:2 D5:1 F5:3 G5:2 E5:1 C5:3 | D5:9 r:3",
         .bass = "1-11-11-13-4", .comping = "x-----x--x--", .arpeggio = "134",
         .drums = "k..s.kk.ks..", .cymbals = "t.u", .fill = "sgshhhmml"},
        {.chords = "Bb F Gm Dm Bb F Gm A",
         .tune = "F5:5 G5:1 Bb5:6 | A5:3 F5:2 G5:1 C5:6 | D5:5 F5:1 G5:3 Bb5 | A5:9 r:3 |"
                 "F5:5 Bb5:1 D6:6 | C6:3 A5:2 G5:1 F5:3 A5 | G5:2 A5:1 Bb5:3 D5:2 F5:1 G5:3 | A5:6 E5:2 C#5:1 A4:3",
         .bass = "1--1-13--3-3", .comping = "x-----------", .arpeggio = "123432",
         .drums = "k.ls..k.ls.g", .cymbals = "o..tuu", .fill = "s.ssssmml"}}};

// E flat major: hands-in-the-air trance.
const Score kHappy{
    .file = "music_04_Happy-Trancin-selecao-carro-pista.mp3", .beatsPerMinute = 140, .pump = 0.6,
    .players = {kTranceLead, kBells, kStrings, kPluck, kSawBass, Kit::club},
    .form = "A A+ B- B+",
    .sections = {
        {.chords = "Eb Gm Ab Bb Eb Cm Ab Bb",
         .tune = "G5:3 G5 Bb5:2 Eb5:3 Eb5 F5:2 | G5:3 G5 Bb5:2 D5:3 D5 Bb4:2 | C5:3 Eb5 Ab5:2 Ab5:3 G5 Eb5:2 |"
                 "F5:3 D5 Bb4:2 F5:6 r:2 | G5:3 G5 Bb5:2 Eb5:3 Eb5 F5:2 | G5:3 G5 C6:2 G5:3 Eb5 G5:2 |"
                 "Ab5:3 C6 Ab5:2 Eb5:3 Ab5 G5:2 | F5:3 Bb5 F5:2 D5:4 r",
         .bass = "..1-", .comping = "x---------------", .arpeggio = "14341434",
         .drums = "k...k...k...k...", .cymbals = "u.o.s.o.u.o.s.ou", .fill = "k.s.ksss"},
        {.chords = "Ab Bb Gm Cm Ab Bb Ebsus,Eb Bb",
         .tune = "C6:6 Bb5:2 Ab5:4 Eb5 | F5:3 Bb5 D6:6 C6:2 Bb5 | Bb5:6 Ab5:2 G5:4 D5 | Eb5:3 G5 C6:6 r:2 Bb5 |"
                 "C6:6 Bb5:2 Ab5:4 C6 | D6:3 Bb5 F5:6 Bb5:2 D6 | Eb6:8 Bb5:4 G5 | F5:12 r:4",
         .bass = ".114", .comping = "x-------", .arpeggio = "13454313",
         .drums = "k...k...k...k...", .cymbals = "uuousuou", .fill = "g.g.g.g.ggggssss"}}};

// F sharp minor: synthesisers on a night drive.
const Score kNeon{
    .file = "music_05_Neon-Runner_Looping.mp3", .beatsPerMinute = 118, .pump = 0.4,
    .players = {kNeonLead, kElectricPiano, kStrings, kPluck, kSawBass, Kit::rock},
    .form = "A B+ A+",
    .sections = {
        {.chords = "F#m F#m DM7 E F#m A Bm C#m",
         .tune = "r:2 C#5 F#5 G#5 A5:4 G#5:2 F#5 | C#5:10 r:2 B4 C#5 | r:2 D5 F#5 G#5 A5:4 B5:2 A5 | G#5:6 E5 r:4 |"
                 "r:2 C#5 F#5 G#5 A5:4 B5:2 C#6 | C#6:6 A5 E5:4 | F#5:3 D5 F#5:2 B5:4 A5 | G#5:12 r:4",
         .bass = "11411141", .comping = "x---------------", .arpeggio = "13453453",
         .drums = "k...s...k...s...", .cymbals = "tutu", .fill = "h.hm.ml.l.ss"},
        {.chords = "D E F#m A D E Bm C#",
         .tune = "A5:3 A5 F#5:2 A5:4 B5 | B5:3 G#5 E5:6 r:2 G#5 | A5:3 A5 F#5:2 A5:4 C#6 | C#6:3 B5:1 A5:2 E5:6 r:4 |"
                 "A5:3 A5 F#5:2 A5:4 D6 | B5:3 G#5 E5:6 F#5:2 G#5 | F#5:6 D5:2 B4:4 D5 | C#5:4 E#5 G#5 r",
         .bass = "1-41", .comping = "x-----x---------", .arpeggio = "6543",
         .drums = "k...s..kk.k.s...", .cymbals = "tuo.", .fill = "s.hhmmll"}}};

// B flat major: a ska that keeps tripping over half steps.
const Score kQuirky{
    .file = "music_06_Quirky-Runner_Looping.mp3", .beatsPerMinute = 156, .swing = 0.1,
    .players = {kMarimba, kBrass, kOrgan, kChipBlip, kRoundBass, Kit::light},
    .form = "A A+ B- B+",
    .sections = {
        {.chords = "Bb Bb Cm F7 Bb G7 Cm,F7 Bb",
         .tune = "F5:2 E5:1 F5 D5:2 Bb4 r F5 Bb5:4 | Bb5:2 A5 Bb5 F5 D5:4 r | G5:2 F#5:1 G5 Eb5:2 C5 r G5 C6:4 |"
                 "A5:2 Ab5 A5 F5 C5:4 r | F5:2 E5:1 F5 D5:2 Bb4 r F5 Bb5:4 | B5:2 D6 B5 G5 F5:4 D5 |"
                 "Eb5:2 G5 C6 G5 A5 F5 Eb5 C5 | Bb4:2 r F5 r Bb5:4 r",
         .bass = "1-..3-..4-..3-2-", .comping = "..x.", .arpeggio = "...4...3",
         .drums = "k...s...k.k.s...", .cymbals = "u.t.", .fill = "s.h.s.ll"},
        {.chords = "Eb Edim Bb G7 C7 F7 Dm,Gm Cm,F7",
         .tune = "G5:4 Bb5:2 G5 r Eb5 G5:4 | G5:4 Bb5:2 G5 r E5 G5:4 | F5:4 Bb5:2 F5 r D5 F5:4 | D5:2 F5 G5 B5:6 r:4 |"
                 "C6:2 r G5 r E5 G5 Bb5:4 | A5:2 r F5 r C5 Eb5 F5:4 | A5:2 F5 D5 F5 Bb5 G5 D5 G5 |"
                 "G5:2 Eb5 C5 Eb5 F5:4 r",
         .bass = "1--.2--.3--.2--.", .comping = "..x...xx", .arpeggio = "1.2.3.4.",
         .drums = "k.g.s.k.k.g.s..g", .cymbals = "t.o.", .fill = "ss.hh.ll"}}};

// C harmonic minor: a haunted organ on the dance floor.
const Score kGothic{
    .file = "music_07_Trancyvania.mp3", .beatsPerMinute = 146, .pump = 0.5,
    .players = {kOrgan, kTranceLead, kStabs, kHarpsichord, kSawBass, Kit::club},
    .form = "A A+ B- B+",
    .sections = {
        {.chords = "Cm G Cm Fm Ab Cm Ddim G",
         .tune = "G5:2 C5 Eb5 G5 C6:3 B5:1 C6:2 G5 | B5:3 G5 D5:2 G5:4 F5:2 D5 | Eb5:2 G4 C5 Eb5 G5:3 F#5:1 G5:2 Eb5 |"
                 "Ab5:3 F5 C5:2 F5:6 r:2 | Ab5:2 C5 Eb5 Ab5 C6:3 Bb5:1 Ab5:2 C6 | G5:3 Eb5 C5:2 G5:4 F5:2 Eb5 |"
                 "D5:2 F5 Ab5 F5 D6:4 Ab5 | G5:6 D5:2 B4:4 r",
         .bass = ".111", .comping = "x--x--x---x--x--", .arpeggio = "41314121",
         .drums = "k...k...k...k..k", .cymbals = "t.o.s.o.", .fill = "k.sskmll"},
        {.chords = "Fm Bb Eb Ab Db Cm Gsus G",
         .tune = "C6:6 Ab5 F5:4 | D5:2 F5 Bb5:8 Ab5:4 | Bb5:6 G5 Eb5:4 | C5:2 Eb5 Ab5:8 G5:4 |"
                 "F5:6 Ab5 Db6:4 | C6:6 G5 Eb5:4 | D5:4 G5 C6:8 | B5:8 D6:4 r",
         .bass = "1.41.141", .comping = "x-xx-x-x", .arpeggio = "12345432",
         .drums = "k...k...k...k...", .cymbals = "tuousuou", .fill = "k.g.k.g.ggssssss"}}};

// clang-format on

}  // namespace

// Returns copies in the order written, and a score has to be listed here to be heard. Chords that
// share a bar split it evenly, and the tune should turn with them: under "Bb,C" in `kAdventure`
// each chord has 6 steps, and "F5:2 D5:1 F5:3" fills the first half. Digits above 3 climb into the
// next octave, so the arpeggio "6543" in `kNeon` comes down over D as A, F sharp, D and the lower
// A. The pump is how much is taken away near the start of a beat: at 0.6, `kHappy` drops its
// ducked parts to about 0.4.
std::vector<Score> raceScores() {
    return {kMayhem, kFantasy, kAdventure, kHappy, kNeon, kQuirky, kGothic};
}

}  // namespace assets::sound
