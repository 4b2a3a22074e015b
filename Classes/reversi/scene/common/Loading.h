#pragma once
// A small loading layer that sends a set of requests and removes itself once every one has answered.
// Nothing opens it at present.
#include <map>
#include <string>
#include <vector>

#include "lib/extension/http/HttpRequest.h"
#include "reversi/scene/common/ModalBase.h"

namespace engine {
class Label;
class Scene;
} // namespace engine

namespace lib::extension::ss {
class SSPlayer;
}

namespace reversi::scene::common {

class Loading : public ModalBase {
public:
    using RequestData = lib::extension::http::HttpRequest::RequestData;

    static constexpr const char* ANIMATION_DIRECTORY = "animation/reverse_cell/";
    static constexpr const char* ANIMATION_FILE = "coin1_turn_blue_to_red1.ssba";
    static constexpr const char* LABEL_TEXT = "Loading...";
    static constexpr const char* LABEL_FONT = "HiraKakuProN-W6";
    static constexpr float LABEL_SIZE = 28;

    static Loading* create();
    static engine::Scene* scene();
    bool init() override;

    // The categories to ask for; each answer removes every entry of its category.
    void addRequest(const std::string& category, std::vector<RequestData> parameters = {});
    // Asks for every awaited category in key order, without parameters; nothing when none is awaited.
    void startLoading();
    void endLoading(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void finishLoading();
    std::size_t pendingCount() const { return requests_.size(); }

    const char* typeName() const override { return "Loading"; }

    Loading() = default;

protected:
    ~Loading() override = default;

private:
    engine::Node* container_ = nullptr;
    engine::Label* label_ = nullptr;
    lib::extension::ss::SSPlayer* player_ = nullptr;
    std::multimap<std::string, std::vector<RequestData>> requests_;
};

} // namespace reversi::scene::common
