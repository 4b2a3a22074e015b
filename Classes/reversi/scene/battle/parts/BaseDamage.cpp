/*
 * Builds the floating numbers for damage and recovery and the motion that carries them off.
 * createDamage chooses font, size and colour, and createDamageAction makes the rise, the fade and
 * the removal. The relation value decides both the size and whether the number pops, so both calls
 * should get the same one. A number must be placed and scaled before its action is made, because
 * the height of the rise is measured from where it stands.
 */
#include "reversi/scene/battle/parts/BaseDamage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace reversi::scene::battle::parts {

namespace {

constexpr int FIRST_ELEMENT = 1;
constexpr int LAST_ELEMENT = 6;
constexpr float RISE = 100;
constexpr float RISE_SECONDS = 7.0f / 6;
// Wait and fade add up to 7/6 of a second, the same as the rise, so the number is gone just as it
// stops.
constexpr float FADE_WAIT_SECONDS = 5.0f / 6;
constexpr float FADE_SECONDS = 1.0f / 3;
constexpr float POP_SCALE = 1.4f;
constexpr float POP_SECONDS = 4.0f / 60;
constexpr float EASE_RATE = 2;
const engine::Color3B WEAK_GREY{203, 203, 203};

} // namespace

// Element 3 gives number/damage_3.fnt. Recovery has one font and ignores the element.
std::string BaseDamage::fontFor(E_DamageType type, int element) {
    switch (type) {
    case E_DamageType::Damage:
        if (element < FIRST_ELEMENT || element > LAST_ELEMENT)
            (void)fmt::format("[Battle][Damage] Unknown damage_type: {}, element: {}", static_cast<int>(type), element);
        return fmt::format("number/damage_{}.fnt", element);
    case E_DamageType::Recovery: return "number/green_gradation_small.fnt";
    }
    (void)fmt::format("[Battle][Damage] Unknown damage_type: {}", static_cast<int>(type));
    return "";
}

engine::Label* BaseDamage::createDamage(int value, E_DamageType type, int element, int32_t relation) {
    const std::string font = fontFor(type, element);
    engine::Label* label =
        font.empty() ? engine::Label::create() : engine::Label::createWithBMFont(font, std::to_string(value));
    // Without its font the number still carries its value.
    if (!label) {
        label = engine::Label::create();
        label->setString(std::to_string(value));
    }
    // Any other relation keeps the label's own scale and colour.
    switch (relation) {
    case Weak:
        label->setScale(0.5f);
        label->setColor(WEAK_GREY);
        break;
    case Neutral: label->setScale(0.7f); break;
    case Strong: label->setScale(1.0f); break;
    default: break;
    }
    return label;
}

// Limits the rise so that the number's top edge stays on the screen. With the screen top at 1136,
// a number at y 1060, height 40, scale 0.7 and a centred anchor reaches 14 above its position, so
// it rises 62 instead of 100. One already past the top gets 0 and never moves down.
float BaseDamage::riseOnTheScreen(const engine::Node& number) {
    const engine::Director& director = engine::Director::instance();
    const float screenTop = director.getVisibleOrigin().y + director.getVisibleSize().height;
    const float above = number.getContentSize().height * number.getScaleY() * (1 - number.getAnchorPoint().y);
    return std::clamp(screenTop - (number.getPositionY() + above), 0.0f, RISE);
}

engine::Action* BaseDamage::createDamageAction(const engine::Node& number, engine::Callback<void()> callback,
                                               int32_t relation) {
    engine::FiniteTimeAction* motion = nullptr;
    if (relation >= Weak && relation <= Strong) {
        auto* rise =
            engine::EaseOut::create(engine::MoveBy::create(RISE_SECONDS, 0, riseOnTheScreen(number)), EASE_RATE);
        auto* fade = engine::Sequence::create(engine::DelayTime::create(FADE_WAIT_SECONDS),
                                              engine::FadeTo::create(FADE_SECONDS, 0));
        engine::FiniteTimeAction* pop = nullptr;
        // Up to 1.4 and back to 1.0, the size createDamage gave a strong hit, in 8/60 of a second
        // while the rise goes on.
        if (relation == Strong)
            pop = engine::Sequence::create(
                engine::EaseOut::create(engine::ScaleTo::create(POP_SECONDS, POP_SCALE), EASE_RATE),
                engine::EaseIn::create(engine::ScaleTo::create(POP_SECONDS, 1.0f), EASE_RATE));
        motion = pop ? engine::Spawn::create(rise, fade, pop) : engine::Spawn::create(rise, fade);
    }
    // The callback is optional and runs before the number is removed.
    return engine::Sequence::create(motion, callback ? engine::CallFunc::create(std::move(callback)) : nullptr,
                                    engine::RemoveSelf::create());
}

} // namespace reversi::scene::battle::parts
