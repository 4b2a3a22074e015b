#pragma once
// One row of the partner list: the partner's unit and its level, name, player level, kind and last play,
// and the remove button.
#include <cstdint>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace reversi::scene::frame::contents::partners::parts {

class Partner : public engine::Sprite {
public:
    static constexpr float PARTNER_WIDTH = 580.0f;
    static constexpr float PARTNER_HEIGHT = 110.0f;
    static inline const engine::Color3B GRAY_COLOR{100, 100, 100};
    static constexpr const char* PANEL = "ui/SYS_UI/2015/friend_panel.png";
    // The partner kinds that have an icon.
    enum E_Type : int32_t { TYPE_FRIEND = 1, TYPE_GUEST = 2 };

    static Partner* create();
    bool init() override;

    // Fills the row; `removable` adds the remove button.
    virtual void setPartner(const std::string& name, uint32_t playerLevel, uint32_t mUnitMainId, uint32_t unitLevel,
                            int32_t partnerType, int64_t lastAccess, bool removable);
    virtual void setGrayColor();
    virtual void runRemoveButtonPressedAction();
    virtual void runRemoveButtonReleasedAction();
    virtual void runButtonPressedAction(engine::Node* node);
    virtual void runButtonReleasedAction(engine::Node* node);

    // Hit tests, `point` in the panel's own coordinates.
    bool isTouchedUnitimage(const engine::Vec2& point) const;
    bool isTouchedButton(const engine::Vec2& point) const;
    bool isRemovable() const { return removable_; }

    const char* typeName() const override { return "partners::parts::Partner"; }

    Partner() = default;

protected:
    ~Partner() override = default;

private:
    bool removable_ = false;
    engine::RefPtr<engine::Sprite> unit_;
    engine::RefPtr<engine::Label> unitLevel_;
    engine::RefPtr<engine::Label> name_;
    engine::RefPtr<engine::Label> playerLevel_;
    engine::RefPtr<engine::Sprite> typeIcon_;
    engine::RefPtr<engine::Sprite> removeButton_;
    engine::RefPtr<engine::Label> removeLabel_;
    engine::RefPtr<engine::Label> lastPlay_;
};

} // namespace reversi::scene::frame::contents::partners::parts
