#pragma once
// The base of the parts that draw effects through an `EffectStage`: the scene's own, made on first use, or one
// handed in (tests).
#include <memory>
#include <utility>

#include "engine/core/RefPtr.h"
#include "reversi/scene/battle/parts/PartsBase.h"

namespace reversi::scene::battle::parts {

class EffectStage;

class EffectPartsBase : public PartsBase {
public:
    explicit EffectPartsBase(Reversi* reversi);

    EffectStage* getStage() const;
    std::shared_ptr<EffectStage> getSharedStage() const;

protected:
    ~EffectPartsBase() override;

    // A new autoreleased part of type T drawing through `stage`, or through the scene's own when it is null.
    template <class T>
    static T* createWithStage(Reversi* reversi, std::shared_ptr<EffectStage> stage) {
        T* part = engine::makeAutoreleasedFrom<T>(reversi);
        part->stage_ = std::move(stage);
        return part;
    }

private:
    mutable std::shared_ptr<EffectStage> stage_;
};

} // namespace reversi::scene::battle::parts
