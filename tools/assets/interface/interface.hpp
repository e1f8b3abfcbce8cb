/*
 * Declares one function for each group of interface pictures, and an inline one that runs them all
 * on the same output.
 */
#pragma once

#include "assets/output.hpp"

namespace assets {

void makeBranding(const Output& output);
void makeButtons(const Output& output);
void makeDashboard(const Output& output);
void makeIcons(const Output& output);
void makeLanguageFlags(const Output& output);
void makePanels(const Output& output);
void makeRacingFlags(const Output& output);
void makeRetiredPanel(const Output& output);
void makeRewards(const Output& output);

/// The pictures of the menus and the dashboard.
inline void makeInterface(const Output& output) {
    // A new group has to be added here as well as declared, with the same signature, or the list's
    // type can't be deduced.
    for (const auto make : {makeBranding, makeButtons, makeDashboard, makeIcons, makeLanguageFlags, makePanels,
                            makeRacingFlags, makeRetiredPanel, makeRewards}) {
        make(output);
    }
}

}  // namespace assets
