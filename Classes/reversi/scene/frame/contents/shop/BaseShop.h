#pragma once
// What the purchase screens share: the monthly purchase limits of the two younger age sections, read from
// the server's constants, the month's paid amount, the limit check, the start of a store purchase, and the
// payloads and input with which the shop is opened.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "reversi/scene/PrepareData.h"

namespace engine {
class Node;
}
namespace lib::orm {
class VInappProduct;
}
namespace reversi::scene::common::dialog {
class DialogOK;
}

namespace reversi::scene::frame::contents::shop {

class BaseShop {
public:
    enum E_Age_Section : int32_t { AGE_NONE = 0, AGE_UNDER_16 = 1, AGE_16_TO_19 = 2, AGE_20_AND_OVER = 3 };
    enum E_From_Scene : int32_t { FROM_NONE = 0, FROM_FRAME = 1, FROM_BATTLE = 2 };

    // The shop list's input: the age section chosen and where the shop was opened from.
    class PrepareData : public scene::PrepareData {
    public:
        void setAgeSection(int32_t section) { ageSection_ = section; }
        int32_t getAgeSection() const { return ageSection_; }
        void setFromScene(int32_t from) { fromScene_ = from; }
        int32_t getFromScene() const { return fromScene_; }

    private:
        int32_t ageSection_ = AGE_NONE;
        int32_t fromScene_ = FROM_NONE;
    };

    // The frame's shop notification: which page to open, from which, with the age section chosen.
    class NotificationShop : public engine::Ref {
    public:
        static NotificationShop* create();
        bool init() { return true; }
        void setToAction(int32_t action) { toAction_ = action; }
        int32_t getToAction() const { return toAction_; }
        void setFromAction(int32_t action) { fromAction_ = action; }
        int32_t getFromAction() const { return fromAction_; }
        void setAgeSection(int32_t section) { ageSection_ = section; }
        int32_t getAgeSection() const { return ageSection_; }
        NotificationShop() = default;

    protected:
        ~NotificationShop() override = default;

    private:
        int32_t toAction_ = 0;
        int32_t fromAction_ = 0;
        int32_t ageSection_ = 0;
    };

    BaseShop();
    virtual ~BaseShop() = default;

    // The purchase manager's outcomes; nothing here.
    virtual void callbackPlatformPurchaseSuccess() {}
    virtual void callbackPlatformPurchaseError(engine::Ref*) {}

    // The section's monthly limit in yen; 0 for a section without one (and when the constant is missing,
    // so that a young buyer cannot buy rather than buy without limit).
    int64_t getMontylyPaymentLimit(int32_t section) const;
    // What the player has paid this month, from the last answer; 0 when it holds no row.
    static int64_t getMonthlyPaidAmount();
    // True when section 3, or when price, the paid amount and the products' prices stay strictly below the
    // section's limit.
    bool checkMonthlyPurchaseLimit(int32_t section, const std::vector<const lib::orm::VInappProduct*>& products,
                                   int64_t price) const;
    bool checkMonthlyPurchaseLimit(int32_t section, int64_t price) const;
    bool checkMonthlyPurchaseLimit(int32_t section, const lib::orm::VInappProduct* product, int64_t price) const;
    // Starts the store purchase of the product.
    static void purchaseProduct(const lib::orm::VInappProduct& product);
    // The jewels the player holds by the last answer; 0 without a player record.
    static int64_t jewelsNow();
    // The completion dialog, added to `parent`: for `product`, the jewels held before it and now; without a
    // product, the grant of an earlier purchase whose grant had failed. Its OK runs `onOk`.
    static common::dialog::DialogOK* createPurchaseCompleteMessageDialog(engine::Node* parent,
                                                                         const lib::orm::VInappProduct* product,
                                                                         int64_t jewelsBefore,
                                                                         std::function<void()> onOk = {});

private:
    int64_t limitUnder16_ = 0;
    int64_t limitUnder20_ = 0;
};

} // namespace reversi::scene::frame::contents::shop
