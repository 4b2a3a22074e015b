#pragma once
// The three kinds of mail row: an announcement to read, a present to receive (with what it gives), and a
// partner application to accept or reject (with the applicant's level and unit).
#include <cstdint>
#include <string>

#include "reversi/scene/frame/contents/mailbox/parts/BaseMail.h"

namespace reversi::scene::frame::contents::partners::parts {

class AnnounceMail : public BaseMail {
public:
    static AnnounceMail* create();
    void setMail(const std::string& sender, const std::string& title, const std::string& time,
                 const std::string& iconPath) override;
    engine::Sprite* getButton() const { return button_.get(); }
    const char* typeName() const override { return "partners::parts::AnnounceMail"; }
    AnnounceMail() = default;

protected:
    ~AnnounceMail() override = default;

private:
    engine::RefPtr<engine::Sprite> button_;
};

class PresentMail : public BaseMail {
public:
    static PresentMail* create();
    void setMail(uint32_t objectType, const std::string& sender, const std::string& title, const std::string& time,
                 const std::string& iconPath, const std::string& rewardText);
    // The reward's amount and icon.
    void attachPresent(uint32_t objectType, const std::string& rewardText);
    engine::Sprite* getButton() const { return button_.get(); }
    engine::Sprite* getRewardIcon() const { return rewardIcon_.get(); }
    // The picture of a reward's kind, empty for a kind that has none.
    static std::string RewardIconOf(uint32_t objectType);
    const char* typeName() const override { return "partners::parts::PresentMail"; }
    PresentMail() = default;

protected:
    ~PresentMail() override = default;

private:
    engine::RefPtr<engine::Label> reward_;
    engine::RefPtr<engine::Sprite> button_;
    engine::RefPtr<engine::Sprite> rewardIcon_;
};

class PartnerApplyMail : public BaseMail {
public:
    static PartnerApplyMail* create();
    void setMail(const std::string& sender, const std::string& title, const std::string& time,
                 const std::string& iconPath, const std::string& senderLevel, const std::string& unitLevel);
    void attachSenderLevel(const std::string& text);
    void attachSenderUnitLevel(const std::string& text);
    engine::Sprite* getOkButton() const { return ok_.get(); }
    engine::Sprite* getNgButton() const { return ng_.get(); }
    const char* typeName() const override { return "partners::parts::PartnerApplyMail"; }
    PartnerApplyMail() = default;

protected:
    ~PartnerApplyMail() override = default;

private:
    engine::RefPtr<engine::Label> senderLevel_;
    engine::RefPtr<engine::Label> unitLevel_;
    engine::RefPtr<engine::Sprite> ok_;
    engine::RefPtr<engine::Sprite> ng_;
};

} // namespace reversi::scene::frame::contents::partners::parts
