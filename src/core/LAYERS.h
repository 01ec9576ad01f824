#pragma once

namespace game {

// The object layers the game gives a meaning to, named once. PLAYER_LAYER, PLATFORM_LAYER and
// RUBY_LAYER keep their historic names (CONSTANT has the same numbers); the others say what
// carries them.
class LAYERS {
public:
    LAYERS() = delete;

    static constexpr int PLAYER_LAYER = 8;
    static constexpr int PLATFORM_LAYER = 9;
    static constexpr int RUBY_LAYER = 10;

    // A prop piece in the tray, and the dragged copy of it: a drop places a prop.
    static constexpr int PROP_PIECE_LAYER = 3;
    // Any other object the designer lets touch a drop point.
    static constexpr int OTHER_OBJECT_LAYER = 6;
    // A character piece in the tray, and the dragged copy of it: a drop places a character.
    static constexpr int CHARACTER_PIECE_LAYER = 7;
    // The placed characters and props carry one of these, one number per role in a level; the
    // level rules compare them.
    static constexpr int FIRST_ROLE_LAYER = 8;
    static constexpr int LAST_ROLE_LAYER = 17;

    static constexpr bool IsRoleLayer(int layer) { return layer >= FIRST_ROLE_LAYER && layer <= LAST_ROLE_LAYER; }
    // A role of a level, refused at compile time when it is not a role layer.
    static consteval int Role(int layer) {
        if (!IsRoleLayer(layer)) throw "a role's layer lies in FIRST_ROLE_LAYER..LAST_ROLE_LAYER";
        return layer;
    }
};

}  // namespace game
