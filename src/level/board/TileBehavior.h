#pragma once

#include "engine/scene/Component.h"
#include "level/board/Tile.h"

#include <functional>

// Sits on a tile's display object and knows which tile has the object now. Tweens and downloads report here, so they
// reach the right tile after a deal, and nobody once the board has gone.
class TileBehavior final : public engine::Component
{
public:
    Tile& GetTile() const { return *m_tile; }
    void SetTile(Tile& tile) { m_tile = &tile; }

    // A callback that calls the method on whichever tile has the object by then.
    template <class... Parameters>
    auto ToOwner(void (Tile::*method)(Parameters...))
    {
        return [self = engine::Handle<TileBehavior>(this), method](Parameters... arguments) {
            if (self)
                std::invoke(method, self->GetTile(), arguments...);
        };
    }

private:
    Tile* m_tile = nullptr;
};
