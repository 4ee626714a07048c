#pragma once

#include "phone/photos/photo_feed_service.h"

namespace wf {

/// The photo feeds on the portal. It keeps nothing: each operation is one request on the shared runner, which the
/// state that asked may not outlive. A guard that refuses calls back at once and sends nothing.
class OnlinePhotoFeedService : public IPhotoFeedService {
public:
    /// Seconds, for every request of the feeds.
    static constexpr int TIMEOUT = 20;
    static constexpr int JPG_ENCODING_QUALITY = 75;

    using IPhotoFeedService::LoadFeed;

    void Post(const LoginModel& loginModel, std::shared_ptr<PhotoPostModel> postBeingMade,
              Callback<bool, int> onDone) override;
    void LoadFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                  Callback<bool, PhotoPosts> onDone) override;
    void LoadHospitalFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                          Callback<bool, PhotoPosts> onDone) override;
    void LoadFeaturedFeed(const LoginModel& loginModel, int startIndex, int count,
                          Callback<bool, std::vector<FeaturePhotoModel>> onDone) override;
    void LoadLikedImageFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                            Callback<bool, PhotoPosts> onDone) override;
    void LoadSingleImage(const LoginModel& loginModel, int picID, int feedID,
                         Callback<bool, std::shared_ptr<PhotoPostModel>> onDone) override;
    void Like(const LoginModel& loginModel, int picID, Callback<bool> onDone) override;
    void AddOrUpdateResponse(std::shared_ptr<PhotoPostModel> photo, int emoticonId, Callback<bool> onDone) override;
    void DeleteResponse(std::shared_ptr<PhotoPostModel> photo, Callback<bool> onDone) override;
    void LoadBillboards(const LoginModel& loginModel, Callback<bool, std::shared_ptr<Texture>> onDone) override;
};

}  // namespace wf
