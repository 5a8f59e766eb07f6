<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>aerolune::RadioSearchBox</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory cannot be reached; showing the last results found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory sent a damaged reply.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::RecentlyPlayedWindow</name>
    <message>
        <source>Recently Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Title	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Time, Station and Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::RollUpPanel</name>
    <message>
        <source>Roll up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::StartStation</name>
    <message>
        <source>The playlist file &quot;%1&quot; could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No station address was found in the playlist file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the address of a local file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: give an http, https or mms address or a playlist file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::StatusText</name>
    <message>
        <source>connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coudn&apos;t open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported File Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested Data Is Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stream address in the playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Media (9 or above) is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid media address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream broke off: the server stopped sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the media: the server stopped sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped. Please choose station/track from the list above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buffering... %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reconnecting in %1 s...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::TAddUserStationForm</name>
    <message>
        <source>Add / Edit User Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required To Fill :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported formats: Winamp Streams ( Shoutcast, Icecast, .mp3), 
Windows Media Streams ( mms://, http://, .asx, .asf )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream URL :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre/Description :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Required / Comments :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station URL :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Code Page :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the missing fields</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::TForm1</name>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie Trailers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove From Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search stations (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Station..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken Movie icons? Apple QuickTime is required to view MovieTrailers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visit official site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Your Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio catalogue could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genres / Description :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your favorites and stations could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerolune Playing Now:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The song history could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome To Aerolune!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Radio, Music, TV Streams Media Player</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::TLeaveFeedbackForm</name>
    <message>
        <source>Message sent, Thank You For Feedback!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check your Internet Connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Email :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::TLogForm</name>
    <message>
        <source>LogForm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::TMediaPlayerOldVersionDialogForm</name>
    <message>
        <source>Aerolune Warning Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To play Aerolune TV channels you must install latest 
version of Windows Media Player at the URL below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Radio Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch TV Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Movie Trailers Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Song Name in System Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect when a station drops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the online station directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory address (empty: found automatically):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory address must be an http:// or https:// address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::TPlayerForm</name>
    <message>
        <source>PlayerForm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::VideoModuleLoader</name>
    <message>
        <source>The TV player could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trailer player could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::main</name>
    <message>
        <source>The settings file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aerolune::platform::MediaPlayerControl</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
