#pragma once

#include "screens/showroom.hpp"

namespace screens {

/// The cars that the player owns. A tap on one makes it the car that is driven.
class Garage : public Showroom {
public:
    explicit Garage(game::Game& owner) : Showroom(owner, owner.data.pos.garage) {}

    /// No control leads there yet.
    void openMusicChoice() { clickTo("gameSelectMusic"); }

private:
    void create() override;
    void showPage() override;
    void carTapped() override;

    bool isDriven(int page) const;

    engine::Handle<core::TextShadow> counter_;
    engine::Handle<core::TextShadow> selected_;
};

}  // namespace screens
