#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "host/video/bufferAge.hpp"
#include "host/video/presenter.hpp"
#include "host/video/steadyBack.hpp"

namespace host {

/// The boxes of the frames shown, the last first.
using ShownBoxes = std::deque<std::vector<engine::Box>>;

/// What a frame must draw into a back buffer of this age (`BufferAge::age`) to bring it up to date: its own boxes,
/// those drawn since the last swap, and those of the frames shown since the buffer was last, with boxes that overlap
/// joined. False, and nothing in `due`, when the age is not known or older than the frames kept.
bool boxesDue(std::span<const engine::Box> changed, std::span<const engine::Box> undrawn, const ShownBoxes& shown,
              int age, std::vector<engine::Box>& due);

/// For a window whose driver says how old its back buffer is. It keeps the boxes of the last few frames shown; a
/// frame then draws, straight into the back buffer, its own boxes and those of the frames that the buffer has missed,
/// and is swapped in with no copy. When the age is not known (a new buffer, a new size, a reset, or older than the
/// boxes kept), it draws the frame whole.
class AgePresenter final : public Presenter {
public:
    /// Empty when the window's driver does not say; `asked` takes a weaker word for it (`BufferAge::open`).
    static std::unique_ptr<AgePresenter> open(SDL_Window& window, SDL_Renderer& renderer, Submitter& submitter,
                                              bool asked);
    /// Takes the back buffer's age from `age`, which swaps it in too.
    static std::unique_ptr<AgePresenter> over(SDL_Renderer& renderer, Submitter& submitter,
                                              std::unique_ptr<BufferAge> age);

    std::string_view way() const override { return "age"; }
    engine::Redrawn draw(const Frame& frame) override;
    void present() override;
    void forget() override;

private:
    /// Back buffers older than this are drawn whole: drivers keep two or three.
    static constexpr std::size_t kFramesKept = 4;

    AgePresenter(SDL_Renderer& renderer, Submitter& submitter, std::unique_ptr<BufferAge> age)
        : back_(renderer, submitter), age_(std::move(age)) {}

    SteadyBack back_;
    std::unique_ptr<BufferAge> age_;
    ShownBoxes shown_;
    /// What was drawn since the last swap. A frame that is drawn and not presented leaves its boxes to the next.
    std::vector<engine::Box> drawn_;
    /// What a frame draws: its own boxes, and those that the back buffer missed.
    std::vector<engine::Box> due_;
    engine::Size pixels_;
};

}  // namespace host
