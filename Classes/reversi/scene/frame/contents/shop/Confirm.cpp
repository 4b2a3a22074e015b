/*
 * Leads the player from the age question to one of two ends: a chosen section or giving up. Adults
 * go straight to the choice; younger players first pass the monthly limit and then the permission
 * question, and a refusal ends in giving up. The steps hand the section on through section_. Each
 * end takes its own callback out, drops the other one and then closes the modal, so one run
 * reports one result.
 */
#include "reversi/scene/frame/contents/shop/Confirm.h"

#include <string>

#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/contents/shop/modal/AgeConfirm.h"

namespace reversi::scene::frame::contents::shop {

namespace {

using common::dialog::DialogOK;
using common::dialog::DialogOkCancel;

constexpr int CENTRED = 1;

// Called with the two younger sections only; whatever is not under 16 gets the older title.
const char* permissionTitle(int32_t section) {
    return section == BaseShop::AGE_UNDER_16 ? "16歳未満の方へ" : "16〜19歳の方へ";
}

} // namespace

Confirm* Confirm::create() { return engine::makeAutoreleased<Confirm>(); }

void Confirm::show() {
    ModalBase::show(true);
    setVisibleBackground(false);
    createAgeConfirm();
}

void Confirm::createAgeConfirm() {
    auto* question = modal::AgeConfirm::create();
    question->show();
    question->setVisibleBackground(false);
    // The question becomes a child of this modal and holds these callbacks. Strong pointers in
    // them would make the two keep each other alive.
    engine::WeakPtr<Confirm> self(this);
    question->setSection1Callback([self] {
        if (Confirm* alive = self.get()) alive->onYoungerSection(AGE_UNDER_16);
    });
    question->setSection2Callback([self] {
        if (Confirm* alive = self.get()) alive->onYoungerSection(AGE_16_TO_19);
    });
    question->setSection3Callback([self] {
        if (Confirm* alive = self.get()) alive->onAdultSection();
    });
    question->setCloseCallback([self] {
        if (Confirm* alive = self.get()) alive->onGivenUp();
    });
    addChild(question);
}

void Confirm::onYoungerSection(int32_t section) {
    // Stored before the check because showLimitDialog reads the limit of section_.
    section_ = section;
    // A price of 0 asks whether the month has anything left at all: with a limit of 5000, 4999
    // paid passes and 5000 does not. The price of a real product is checked later, in the list.
    if (!checkMonthlyPurchaseLimit(section, 0)) {
        showLimitDialog();
        return;
    }
    auto* permission = DialogOkCancel::create();
    permission->show(permissionTitle(section), "はい", "いいえ");
    permission->setContentText(PERMISSION_TEXT, CENTRED);
    permission->setOkCallback(DialogOkCancel::Answer::weak(this, &Confirm::onChoiceMade));
    permission->setCancelCallback(DialogOkCancel::Answer::weak(this, &Confirm::onPermissionRefused));
    showDialog(permission, this);
}

void Confirm::onAdultSection() {
    section_ = AGE_20_AND_OVER;
    onChoiceMade();
}

void Confirm::showLimitDialog() {
    auto* limit = DialogOK::create();
    limit->show(LIMIT_TITLE, "OK", false);
    limit->setContentText(std::string("月の購入上限度額に達しているため、\r\n購入できません。\r\n") +
                              "あなたの年齢の月購入上限額\t\t¥" + std::to_string(getMontylyPaymentLimit(section_)) +
                              "\r\n" + "※総購入額は毎月1日0:00にリセットされます。",
                          CENTRED);
    // OK asks for the age again instead of ending the modal, so the player can correct the section
    // or close the question.
    limit->setCallback([self = engine::WeakPtr<Confirm>(this)](engine::Node*, void*) {
        if (Confirm* alive = self.get()) alive->createAgeConfirm();
    });
    showDialog(limit, this);
}

void Confirm::onChoiceMade() {
    // The callback may remove this modal from its parent, which could free it before finish()
    // runs. This reference holds it until the end of the method.
    engine::RefPtr<Confirm> alive(this);
    // The callback runs from a local, with both members emptied first, so nothing it sets off can
    // report a second result from here.
    Choice choice = std::move(choice_);
    choice_ = nullptr;
    close_ = nullptr;
    choice(section_);
    finish();
}

void Confirm::onPermissionRefused() {
    auto* refused = DialogOK::create();
    refused->show(REFUSED_TITLE, "OK", false);
    refused->setContentText(REFUSED_TEXT, CENTRED);
    // The refusal is reported only after the notice is answered; until then both callbacks stay in
    // place.
    refused->setCallback([self = engine::WeakPtr<Confirm>(this)](engine::Node*, void*) {
        if (Confirm* alive = self.get()) alive->onGivenUp();
    });
    showDialog(refused, this);
}

void Confirm::onGivenUp() {
    engine::RefPtr<Confirm> alive(this);
    Close close = std::move(close_);
    close_ = nullptr;
    choice_ = nullptr;
    close();
    finish();
}

void Confirm::finish() {
    // The callback may have taken the modal down already, and without a parent there is nothing
    // left to clear.
    if (getParent()) clear();
}

} // namespace reversi::scene::frame::contents::shop
