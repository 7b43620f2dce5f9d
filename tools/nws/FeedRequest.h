#pragma once
#include <string>
#include <string_view>

// The feed requests the program sends, read back from an "nws:" address.
namespace nws {

enum class FeedRequestKind { Alerts, PlaceSearch, StationList, Unsupported };

struct FeedRequest {
    FeedRequestKind kind = FeedRequestKind::Unsupported;
    std::string zip;         // alerts and station listing
    std::string searchText;  // place search, percent-decoded
};

// True for an address of the NWS source: "nws:" in any case.
bool IsNwsAddress(std::string_view url);

// "nws:/GetXml.aspx?partnerid=…&requesttype=6&ZipCode=75201" and the other two forms.
// Keys match without regard to case and the first occurrence of a key wins, as on the feed
// server; anything else is Unsupported.
FeedRequest ParseFeedRequest(std::string_view url);

}  // namespace nws
