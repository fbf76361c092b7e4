#pragma once
// The two self-loading ranked lists: `Leaderboard`, the game high scores of the selected category,
// and `XPLeaderboard`, the XP of every journey. Each asks the friends client for the board on its
// first frame, adds the learner's own rows, sorts, and fills itself with one `LeaderboardEntry` per row.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/data/models/ServerReplyDataModels.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine
class UserLeaderboardDownloadComponent;

class LeaderboardEntry : public engine::Component {
public:
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Text> username;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Image> icon;

    void Setup(int32_t rankValue, const std::string& name, int32_t scoreValue,
               const std::shared_ptr<engine::Texture>& picture);
};

// Both lists; they differ in their request, their own rows and their row template.
class RankedFriendList : public engine::Component {
public:
    engine::Ref<UserLeaderboardDownloadComponent> leaderboardDownloader;

    void Start() override;

    // Sends the list's request; ignored while one is in flight, since the client serves one reply field.
    void UpdateLeaderboard();
    void SuccessfulDownload();
    void UnsuccessfulDownload();

    bool isDownloading() const { return _downloading; }

protected:
    struct Request {
        bool getXP = false;
        std::string languageID;
        std::string categoryID;
    };
    virtual Request _request() const = 0;
    virtual std::vector<std::shared_ptr<UserFriendDataModel>> _ownRows() const = 0;
    virtual std::string _rowTemplate() const = 0;

private:
    void _send();
    void _showOffline();
    bool _downloading = false;
    int32_t _failures = 0;
    // The reply of the finished request, read by `SuccessfulDownload`.
    std::string _reply;
};

class Leaderboard : public RankedFriendList {
protected:
    Request _request() const override;
    std::vector<std::shared_ptr<UserFriendDataModel>> _ownRows() const override;
    std::string _rowTemplate() const override { return "Templates/Leaderboard/Leaderboard Entry"; }
};

class XPLeaderboard : public RankedFriendList {
protected:
    Request _request() const override;
    std::vector<std::shared_ptr<UserFriendDataModel>> _ownRows() const override;
    std::string _rowTemplate() const override { return "Templates/Leaderboard/XP Leaderboard Entry"; }
};
