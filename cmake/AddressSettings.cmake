# The feed and web addresses of a build. Each one may be overridden at run time by
# an environment variable of the same name (tests and the demo use that).
# "nws:" makes dl answer the feed requests from the National Weather Service API.
set(SB_FEED_BASE_URL "nws:" CACHE STRING "Feed server base address, or nws:")
set(SB_FEED_PARTNER_ID "5b3c9e1a" CACHE STRING "Feed partner id (8 lower-case hex characters)")
set(SB_WEATHER_SITE_URL "https://weather.stormbell.example" CACHE STRING "Weather web site base address")
set(SB_SITE_REFERRAL_CODE "z4721" CACHE STRING "Weather site referral code (z and four digits)")
# The maker's addresses are the packager's to give: empty, the links that need one are hidden.
set(SB_MAKER_SITE_URL "" CACHE STRING "Maker's web site (empty: no site links)")
set(SB_MAKER_EMAIL "" CACHE STRING "Maker's contact e-mail (empty: no e-mail link)")
set(SB_COPYRIGHT "Copyright (C) 2026 Brightfold" CACHE STRING "Copyright line")
set(SB_MAP_TILE_URL "https://tile.openstreetmap.org/{z}/{x}/{y}.png" CACHE STRING
    "Map tile address template of the station search map ({z}, {x}, {y})")
set(SB_DOWNLOAD_TIMEOUT_SECONDS "90" CACHE STRING "Longest wait for one download")
set(SB_NWS_API_BASE "https://api.weather.gov" CACHE STRING "National Weather Service API base address")
set(SB_NWS_CONTACT "${SB_MAKER_EMAIL}" CACHE STRING
    "Contact named in the User-Agent sent to the NWS API (empty: none)")
