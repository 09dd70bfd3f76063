# A Japanese summary has no capital letter to start with; Debian 12's
# appstreamcli does not know the <developer> element yet.
set(appstream_overrides
    --override=summary-first-word-not-capitalized=pedantic,description-first-word-not-capitalized=pedantic,unknown-tag=pedantic)
