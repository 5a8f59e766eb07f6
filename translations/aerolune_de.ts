<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Main window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Show this list</source>
        <translation>Diese Liste anzeigen</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Zum nächsten oder vorigen Element</translation>
    </message>
    <message>
        <source>Tab bar</source>
        <translation>Registerleiste</translation>
    </message>
    <message>
        <source>Show the tab before or after</source>
        <translation>Vorigen oder nächsten Reiter zeigen</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Play the selected item</source>
        <translation>Ausgewählten Eintrag abspielen</translation>
    </message>
    <message>
        <source>Lists and trees</source>
        <translation>Listen und Bäume</translation>
    </message>
    <message>
        <source>Play the selected item, or stop what plays</source>
        <translation>Ausgewählten Eintrag abspielen oder Wiedergabe stoppen</translation>
    </message>
    <message>
        <source>Station list</source>
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>Open the station&apos;s menu</source>
        <translation>Menü des Senders öffnen</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Eigene Sender</translation>
    </message>
    <message>
        <source>Remove the selected station</source>
        <translation>Ausgewählten Sender entfernen</translation>
    </message>
    <message>
        <source>Search box</source>
        <translation>Suchfeld</translation>
    </message>
    <message>
        <source>Leave the search, back to the tree</source>
        <translation>Suche verlassen, zurück zum Baum</translation>
    </message>
    <message>
        <source>Status rows</source>
        <translation>Statuszeilen</translation>
    </message>
    <message>
        <source>Copy the chosen row (the song when none)</source>
        <translation>Gewählte Zeile kopieren (sonst den Titel)</translation>
    </message>
    <message>
        <source>Volume slider</source>
        <translation>Lautstärkeregler</translation>
    </message>
    <message>
        <source>Change the volume</source>
        <translation>Lautstärke ändern</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Copy the selected titles</source>
        <translation>Ausgewählte Titel kopieren</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Close Aerolune when no control has the focus (your settings are saved)</source>
        <translation>Aerolune beenden, wenn kein Element den Fokus hat (Ihre Einstellungen werden gespeichert)</translation>
    </message>
    <message>
        <source>Save the song being heard</source>
        <translation>Den gerade gehörten Song speichern</translation>
    </message>
    <message>
        <source>Record every song on or off</source>
        <translation>Aufnahme jedes Songs ein- oder ausschalten</translation>
    </message>
    <message>
        <source>While a station plays</source>
        <translation>Während ein Sender spielt</translation>
    </message>
    <message>
        <source>Pause, and go on where it was paused</source>
        <translation>Anhalten und dort weiterhören, wo angehalten wurde</translation>
    </message>
    <message>
        <source>Go back 10 seconds</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message>
        <source>Go forward 10 seconds</source>
        <translation>10 Sekunden vor</translation>
    </message>
    <message>
        <source>Go back 60 seconds</source>
        <translation>60 Sekunden zurück</translation>
    </message>
    <message>
        <source>Go forward 60 seconds</source>
        <translation>60 Sekunden vor</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Zurück zu live</translation>
    </message>
</context>
<context>
    <name>MediaPlayerControl</name>
    <message>
        <source>the server did not answer in time</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the stream was not found on the server</source>
        <translation>Der Stream wurde auf dem Server nicht gefunden</translation>
    </message>
    <message>
        <source>the server refused access to the stream</source>
        <translation>Der Server hat den Zugriff auf den Stream verweigert</translation>
    </message>
    <message>
        <source>the server reported an error</source>
        <translation>Der Server hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>Der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the file was not found</source>
        <translation>Die Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the stream is in a format the player cannot play</source>
        <translation>Der Stream hat ein Format, das der Player nicht abspielen kann</translation>
    </message>
    <message>
        <source>no sound output could be opened</source>
        <translation>Es konnte keine Audioausgabe geöffnet werden</translation>
    </message>
    <message>
        <source>the address holds nothing to play</source>
        <translation>Unter der Adresse gibt es nichts abzuspielen</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>Die Verbindung wurde unterbrochen</translation>
    </message>
    <message>
        <source>the media could not be opened</source>
        <translation>Das Medium konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>TVMovieTrailers</name>
    <message>
        <source>the clip could not be played</source>
        <translation>Der Clip konnte nicht abgespielt werden</translation>
    </message>
    <message>
        <source>the clip could not be loaded</source>
        <translation>Der Clip konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>the clip&apos;s download broke off</source>
        <translation>Der Download des Clips ist abgebrochen</translation>
    </message>
    <message>
        <source>loading the clip was cancelled</source>
        <translation>Das Laden des Clips wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>aerolune::CategoryNames</name>
    <message>
        <source>Pop/Rock</source>
        <translation>Pop/Rock</translation>
    </message>
    <message>
        <source>Oldies</source>
        <translation>Oldies</translation>
    </message>
    <message>
        <source>80s</source>
        <translation>80er</translation>
    </message>
    <message>
        <source>Top 40</source>
        <translation>Top 40</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Reggae</source>
        <translation>Reggae</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Elektronisch</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Ambient</translation>
    </message>
    <message>
        <source>Drum and Bass</source>
        <translation>Drum and Bass</translation>
    </message>
    <message>
        <source>Trance</source>
        <translation>Trance</translation>
    </message>
    <message>
        <source>Techno</source>
        <translation>Techno</translation>
    </message>
    <message>
        <source>House</source>
        <translation>House</translation>
    </message>
    <message>
        <source>Downtempo</source>
        <translation>Downtempo</translation>
    </message>
    <message>
        <source>Breakbeat</source>
        <translation>Breakbeat</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Hochschulradio</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Industrial</translation>
    </message>
    <message>
        <source>Punk</source>
        <translation>Punk</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>Hardcore</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassik</translation>
    </message>
    <message>
        <source>Contemporary</source>
        <translation>Zeitgenössisch</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Oper</translation>
    </message>
    <message>
        <source>Symphonic</source>
        <translation>Sinfonisch</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Western Swing</source>
        <translation>Western Swing</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Folk</source>
        <translation>Folk</translation>
    </message>
    <message>
        <source>Hip-Hop/Rap</source>
        <translation>Hip-Hop/Rap</translation>
    </message>
    <message>
        <source>Turntablism</source>
        <translation>Turntablism</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Big Band</source>
        <translation>Big Band</translation>
    </message>
    <message>
        <source>R&amp;B/Soul</source>
        <translation>R&amp;B/Soul</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Funk</translation>
    </message>
    <message>
        <source>Urban</source>
        <translation>Urban</translation>
    </message>
    <message>
        <source>RnB</source>
        <translation>RnB</translation>
    </message>
    <message>
        <source>Soul</source>
        <translation>Soul</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituell</translation>
    </message>
    <message>
        <source>Gospel</source>
        <translation>Gospel</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>Christlich</translation>
    </message>
    <message>
        <source>Chill</source>
        <translation>Chill</translation>
    </message>
    <message>
        <source>Spoken</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Comedy</source>
        <translation>Comedy</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Weltmusik</translation>
    </message>
    <message>
        <source>African</source>
        <translation>Afrikanisch</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europäisch</translation>
    </message>
    <message>
        <source>Middle Eastern</source>
        <translation>Nahöstlich</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Asiatisch</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Polskie</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Other/Mixed</source>
        <translation>Sonstiges/Gemischt</translation>
    </message>
    <message>
        <source>Eclectic</source>
        <translation>Eklektisch</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Wirtschaft</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Kultur</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Wissenschaft</translation>
    </message>
    <message>
        <source>Legislative</source>
        <translation>Parlament</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasy</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Science-Fiction</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horror</translation>
    </message>
</context>
<context>
    <name>aerolune::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Any other key</source>
        <translation>Jede andere Taste</translation>
    </message>
</context>
<context>
    <name>aerolune::Messages</name>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [1]</source>
        <translation>Verbindungsfehler zum Server. Bitte prüfen Sie Ihre Internetverbindung [1]</translation>
    </message>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [2] </source>
        <translation>Verbindungsfehler zum Server. Bitte prüfen Sie Ihre Internetverbindung [2] </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>An incorrect version of BASS.DLL was loaded</source>
        <translation>Es wurde eine falsche Version von BASS.DLL geladen</translation>
    </message>
    <message>
        <source>Can&apos;t initialize device</source>
        <translation>Gerät kann nicht initialisiert werden</translation>
    </message>
    <message>
        <source>(error code: %1)</source>
        <translation>(Fehlercode: %1)</translation>
    </message>
</context>
<context>
    <name>aerolune::MovieTrailers</name>
    <message>
        <source>%1 Trailer (%2)</source>
        <translation>%1 – Trailer (%2)</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioSearchBox</name>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Station directory</source>
        <translation>Senderverzeichnis</translation>
    </message>
    <message>
        <source>The station directory cannot be reached; showing the last results found.</source>
        <translation>Das Senderverzeichnis ist nicht erreichbar; die zuletzt gefundenen Ergebnisse werden angezeigt.</translation>
    </message>
    <message>
        <source>The station directory sent a damaged reply.</source>
        <translation>Das Senderverzeichnis hat eine beschädigte Antwort gesendet.</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioUnit</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Eigene Sender</translation>
    </message>
    <message>
        <source> Radio Station Already In Favorites!</source>
        <translation> Dieser Sender ist bereits in den Favoriten!</translation>
    </message>
</context>
<context>
    <name>aerolune::RecentlyPlayedWindow</name>
    <message>
        <source>Recently Played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Copy Title	Ctrl+C</source>
        <translation>Titel kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy Time, Station and Title</source>
        <translation>Zeit, Sender und Titel kopieren</translation>
    </message>
    <message>
        <source>Songs played</source>
        <translation>Gespielte Titel</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Diesen Song speichern</translation>
    </message>
    <message>
        <source>Open the Saved Song</source>
        <translation>Gespeicherten Song öffnen</translation>
    </message>
</context>
<context>
    <name>aerolune::RollUpPanel</name>
    <message>
        <source>Roll up</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Ausklappen</translation>
    </message>
</context>
<context>
    <name>aerolune::SingleInstance</name>
    <message>
        <source>Aerolune is already running; the command line was handed to it.</source>
        <translation>Aerolune läuft bereits; die Befehlszeile wurde an das laufende Programm übergeben.</translation>
    </message>
    <message>
        <source>Aerolune is already running but did not answer: %1</source>
        <translation>Aerolune läuft bereits, hat aber nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>There is no session bus and no XDG_RUNTIME_DIR: another Aerolune of this user may be running.</source>
        <translation>Es gibt keinen Sitzungsbus und kein XDG_RUNTIME_DIR: Ein anderes Aerolune dieses Benutzers läuft möglicherweise.</translation>
    </message>
    <message>
        <source>%1: only for a new start; the running Aerolune keeps its own.</source>
        <translation>%1: nur für einen neuen Start; das laufende Aerolune behält seine eigenen Einstellungen.</translation>
    </message>
</context>
<context>
    <name>aerolune::SleepInhibitor</name>
    <message>
        <source>Playing media</source>
        <translation>Medienwiedergabe</translation>
    </message>
</context>
<context>
    <name>aerolune::SongHistory</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>aerolune::StartStation</name>
    <message>
        <source>The playlist file &quot;%1&quot; could not be read: %2</source>
        <translation>Die Wiedergabeliste „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a playlist.</source>
        <translation>Die Datei „%1“ ist zu groß für eine Wiedergabeliste.</translation>
    </message>
    <message>
        <source>No station address was found in the playlist file &quot;%1&quot;.</source>
        <translation>In der Wiedergabeliste „%1“ wurde keine Senderadresse gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the address of a local file.</source>
        <translation>„%1“ ist nicht die Adresse einer lokalen Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: give an http, https or mms address or a playlist file.</source>
        <translation>„%1“ kann nicht abgespielt werden: Geben Sie eine http-, https- oder mms-Adresse oder eine Wiedergabeliste an.</translation>
    </message>
</context>
<context>
    <name>aerolune::StatusText</name>
    <message>
        <source>connecting...</source>
        <translation>verbinde...</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>spielt</translation>
    </message>
    <message>
        <source>waiting..</source>
        <translation>warte..</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spielt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Media ended</source>
        <translation>Medium beendet</translation>
    </message>
    <message>
        <source>Couldn&apos;t open</source>
        <translation>Konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Coudn&apos;t open</source>
        <translation>Konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Unsupported File Format</source>
        <translation>Nicht unterstütztes Dateiformat</translation>
    </message>
    <message>
        <source>Requested Data Is Not Available</source>
        <translation>Die angeforderten Daten sind nicht verfügbar</translation>
    </message>
    <message>
        <source>No stream address in the playlist</source>
        <translation>Keine Streamadresse in der Wiedergabeliste</translation>
    </message>
    <message>
        <source>Windows Media (9 or above) is not installed</source>
        <translation>Windows Media (ab 9) ist nicht installiert</translation>
    </message>
    <message>
        <source>Invalid media address</source>
        <translation>Ungültige Medienadresse</translation>
    </message>
    <message>
        <source>The stream broke off: the server stopped sending</source>
        <translation>Stream abgebrochen: Server sendet nicht mehr</translation>
    </message>
    <message>
        <source>Cannot open the media: the server stopped sending</source>
        <translation>Öffnen fehlgeschlagen: Server sendet nicht mehr</translation>
    </message>
    <message>
        <source>Stopped. Please choose station/track from the list above.</source>
        <translation>Gestoppt. Bitte oben Sender oder Titel wählen.</translation>
    </message>
    <message>
        <source>buffering... %1%</source>
        <translation>puffere... %1%</translation>
    </message>
    <message>
        <source>reconnecting in %1 s...</source>
        <translation>neue Verbindung in %1 s...</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Puffern (%1%)</translation>
    </message>
    <message>
        <source>The stream broke off: %1</source>
        <translation>Der Stream ist abgebrochen: %1</translation>
    </message>
    <message>
        <source>Cannot open the media: %1</source>
        <translation>Das Medium kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Error: %1 - %2</source>
        <translation>Fehler: %1 - %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>paused too long: playing from the oldest kept moment</source>
        <translation>zu lange angehalten: ab dem ältesten Moment</translation>
    </message>
    <message>
        <source>live again: %1 missed</source>
        <translation>wieder live: %1 verpasst</translation>
    </message>
</context>
<context>
    <name>aerolune::TAddUserStationForm</name>
    <message>
        <source>Add / Edit User Station</source>
        <translation>Eigenen Sender hinzufügen / bearbeiten</translation>
    </message>
    <message>
        <source>Required To Fill :</source>
        <translation>Pflichtangaben :</translation>
    </message>
    <message>
        <source>Stream URL :</source>
        <translation>Stream-URL :</translation>
    </message>
    <message>
        <source>Station Name :</source>
        <translation>Sendername :</translation>
    </message>
    <message>
        <source>Genre/Description :</source>
        <translation>Genre/Info :</translation>
    </message>
    <message>
        <source>Not Required / Comments :</source>
        <translation>Freiwillig / Kommentare :</translation>
    </message>
    <message>
        <source>Station URL :</source>
        <translation>Website :</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Kommentare :</translation>
    </message>
    <message>
        <source>Title Code Page :</source>
        <translation>Titel-Codepage :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Kyrillisch (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Westeuropäisch (CP1252)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update Station</source>
        <translation>Sender speichern</translation>
    </message>
    <message>
        <source>Stream URL</source>
        <translation>Stream-URL</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Sendername</translation>
    </message>
    <message>
        <source>Please fill in: %1.</source>
        <translation>Bitte ausfüllen: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the missing fields</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Do you really want to delete ?</source>
        <translation>Wirklich löschen?</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Pflichtfeld</translation>
    </message>
    <message>
        <source>Plays MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA and HLS streams
(http://, https://, mms://) and .pls, .m3u, .asx playlists</source>
        <translation>Spielt MP3-, AAC-, Ogg-Vorbis-, Opus-, FLAC-, WMA- und HLS-Streams
(http://, https://, mms://) und .pls-, .m3u-, .asx-Wiedergabelisten</translation>
    </message>
</context>
<context>
    <name>aerolune::TEqualizerForm</name>
    <message>
        <source>Flat</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassik</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Equalizer band %1 Hz</source>
        <translation>Equalizer-Band %1 Hz</translation>
    </message>
    <message>
        <source>Save as Preset...</source>
        <translation>Als Voreinstellung speichern...</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Als Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Name der Voreinstellung:</translation>
    </message>
    <message>
        <source>This name cannot be used for a preset, or there are too many presets.</source>
        <translation>Dieser Name kann nicht für eine Voreinstellung verwendet werden, oder es gibt zu viele Voreinstellungen.</translation>
    </message>
</context>
<context>
    <name>aerolune::TForm1</name>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Movie Trailers</source>
        <translation>Filmtrailer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Add To Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove From Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Bearbeiten..</translation>
    </message>
    <message>
        <source>Remove..</source>
        <translation>Entfernen..</translation>
    </message>
    <message>
        <source>Search stations (Ctrl+F)</source>
        <translation>Sender suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Add New Station..</source>
        <translation>Neuer Sender..</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>TV player</source>
        <translation>TV-Player</translation>
    </message>
    <message>
        <source>Broken Movie icons? Apple QuickTime is required to view MovieTrailers</source>
        <translation>Fehlende Filmbilder? Für Filmtrailer wird Apple QuickTime benötigt</translation>
    </message>
    <message>
        <source>Download Here!</source>
        <translation>Hier laden!</translation>
    </message>
    <message>
        <source>Trailers</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Trailer player</source>
        <translation>Trailer-Player</translation>
    </message>
    <message>
        <source>visit official site.</source>
        <translation>offizielle Website besuchen.</translation>
    </message>
    <message>
        <source>Leave Your Feedback</source>
        <translation>Feedback geben</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play :</source>
        <translation>Start :</translation>
    </message>
    <message>
        <source>Stop :</source>
        <translation>Stopp :</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Lautstärke :</translation>
    </message>
    <message>
        <source>The radio catalogue could not be loaded.</source>
        <translation>Der Senderkatalog konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Station :</source>
        <translation>Sender :</translation>
    </message>
    <message>
        <source>Genres / Description :</source>
        <translation>Genres / Info :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Beschreibung :</translation>
    </message>
    <message>
        <source>Trailer :</source>
        <translation>Trailer :</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your favorites and stations could not be saved.</source>
        <translation>Ihre Favoriten und Sender konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Aerolune Playing Now:</source>
        <translation>Aerolune spielt gerade:</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>The song history could not be saved.</source>
        <translation>Der Titelverlauf konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Welcome To Aerolune!</source>
        <translation>Willkommen bei Aerolune!</translation>
    </message>
    <message>
        <source>Internet Radio, Music, TV Streams Media Player</source>
        <translation>Internetradio, Musik und TV-Streams in einem Player</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a status row read aloud: its name, its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Radio categories</source>
        <translation>Radiokategorien</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Type a station name or genre; the results appear in the station list</source>
        <translation>Sendername oder Genre eingeben; die Treffer erscheinen in der Senderliste</translation>
    </message>
    <message>
        <source>Radio stations</source>
        <translation>Radiosender</translation>
    </message>
    <message>
        <source>TV categories</source>
        <translation>TV-Kategorien</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TV-Kanäle</translation>
    </message>
    <message>
        <source>Trailer categories</source>
        <translation>Trailer-Kategorien</translation>
    </message>
    <message>
        <source>Visit the official site</source>
        <translation>Offizielle Website besuchen</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Wiedergabestatus</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Lautstärke in Prozent</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Status :</source>
        <comment>status row, narrow</comment>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Station :</source>
        <comment>status row, narrow</comment>
        <translation>Sender :</translation>
    </message>
    <message>
        <source>Song :</source>
        <comment>status row, narrow</comment>
        <translation>Titel :</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Diesen Song speichern</translation>
    </message>
    <message>
        <source>Record Every Song</source>
        <translation>Jeden Song aufnehmen</translation>
    </message>
    <message>
        <source>Recording every song</source>
        <translation>Jeder Song wird aufgenommen</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>The song is saved when it ends</source>
        <translation>Der Song wird gespeichert, wenn er zu Ende ist</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Nothing of this song is kept.</source>
        <translation>Von diesem Song ist nichts mehr vorhanden.</translation>
    </message>
    <message>
        <source>This station&apos;s songs cannot be saved as it sends them.</source>
        <translation>Die Songs dieses Senders lassen sich nicht so speichern, wie er sie sendet.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Der Datenträger ist voll: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2).</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Position in what was kept</source>
        <translation>Position im Behaltenen</translation>
    </message>
    <message>
        <source>Drag or step back and forward in the station&apos;s last minutes</source>
        <translation>In den letzten Minuten des Senders ziehen oder vor- und zurückspringen</translation>
    </message>
    <message>
        <source>Behind live</source>
        <translation>Hinter live</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Zurück zu live</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Schlaftimer</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Other Time...</source>
        <translation>Andere Zeit...</translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Schlaftimer abbrechen</translation>
    </message>
    <message>
        <source>Stop playing after (90s, 30m, 1h; a plain number is minutes):</source>
        <translation>Wiedergabe beenden nach (90s, 30m, 1h; eine Zahl allein sind Minuten):</translation>
    </message>
    <message>
        <source>This is not a time for the sleep timer: %1</source>
        <translation>Das ist keine Zeit für den Schlaftimer: %1</translation>
    </message>
    <message>
        <source>Sleep in %1</source>
        <translation>Schlaf in %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Schlaftimer</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>It is %1: %2</source>
        <translation>Es ist %1: %2</translation>
    </message>
    <message>
        <source>the alarm tone</source>
        <translation>der Weckton</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>The alarm tone plays instead; the station is tried again.</source>
        <translation>Stattdessen spielt der Weckton; der Sender wird erneut versucht.</translation>
    </message>
    <message>
        <source>Snooze Alarm (9 minutes)</source>
        <translation>Wecker schlummern (9 Minuten)</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Wecker beenden</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>The station did not play (%1).</source>
        <translation>Der Sender hat nicht gespielt (%1).</translation>
    </message>
    <message>
        <source>The alarm&apos;s station is not in the catalogue or your stations.</source>
        <translation>Der Sender des Weckers ist weder im Katalog noch bei Ihren Sendern.</translation>
    </message>
    <message>
        <source>The station directory did not give the alarm&apos;s station (%1).</source>
        <translation>Das Senderverzeichnis hat den Sender des Weckers nicht geliefert (%1).</translation>
    </message>
    <message>
        <source>no such station</source>
        <translation>kein solcher Sender</translation>
    </message>
    <message>
        <source>the station directory is switched off</source>
        <translation>das Senderverzeichnis ist ausgeschaltet</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
</context>
<context>
    <name>aerolune::TLeaveFeedbackForm</name>
    <message>
        <source>Message sent, Thank You For Feedback!</source>
        <translation>Nachricht gesendet. Vielen Dank für Ihr Feedback!</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check your Internet Connection and try again.</source>
        <translation>Ihre Nachricht konnte nicht gesendet werden. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation>Feedback geben</translation>
    </message>
    <message>
        <source>Your Name :</source>
        <translation>Ihr Name :</translation>
    </message>
    <message>
        <source>Your Email :</source>
        <translation>Ihre E-Mail :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Kommentar :</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Ihre E-Mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>aerolune::TLogForm</name>
    <message>
        <source>LogForm</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Start-up time in seconds</source>
        <translation>Startzeit in Sekunden</translation>
    </message>
    <message>
        <source>Last played address</source>
        <translation>Zuletzt gespielte Adresse</translation>
    </message>
</context>
<context>
    <name>aerolune::TMediaPlayerOldVersionDialogForm</name>
    <message>
        <source>Aerolune Warning Message</source>
        <translation>Aerolune-Warnung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>To play Aerolune TV channels the video player library libmpv is needed, and it could not be loaded.
Install the Debian package libmpv2 (sudo apt install libmpv2), then start Aerolune again:</source>
        <translation>Um Aerolune-TV-Kanäle abzuspielen, wird die Videoplayer-Bibliothek libmpv benötigt, die nicht geladen werden konnte.
Installieren Sie das Debian-Paket libmpv2 (sudo apt install libmpv2) und starten Sie Aerolune dann neu:</translation>
    </message>
</context>
<context>
    <name>aerolune::TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Switch Radio Section</source>
        <translation>Bereich Radio anzeigen</translation>
    </message>
    <message>
        <source>Switch TV Section</source>
        <translation>Bereich TV anzeigen</translation>
    </message>
    <message>
        <source>Switch Movie Trailers Section</source>
        <translation>Bereich Filmtrailer anzeigen</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Show Song Name in System Tray</source>
        <translation>Titel im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Reconnect when a station drops</source>
        <translation>Bei Abbruch neu verbinden</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8:</source>
        <translation>Titel, die nicht UTF-8 sind:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Kyrillisch (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Westeuropäisch (CP1252)</translation>
    </message>
    <message>
        <source>Station Directory</source>
        <translation>Senderverzeichnis</translation>
    </message>
    <message>
        <source>Search the online station directory</source>
        <translation>Online-Verzeichnis durchsuchen</translation>
    </message>
    <message>
        <source>Directory address (empty: found automatically):</source>
        <translation>Adresse des Verzeichnisses (leer: automatisch):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The directory address must be an http:// or https:// address.</source>
        <translation>Die Adresse des Verzeichnisses muss mit http:// oder https:// beginnen.</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Optionsseiten</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8</source>
        <translation>Titel, die nicht UTF-8 sind</translation>
    </message>
    <message>
        <source>Directory address</source>
        <translation>Adresse des Verzeichnisses</translation>
    </message>
    <message>
        <source>Empty: found automatically</source>
        <translation>Leer: wird automatisch gefunden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Aerolune %1</source>
        <translation>Aerolune %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Aerolune developers</source>
        <translation>Copyright (C) 2026 Die Aerolune-Entwickler</translation>
    </message>
    <message>
        <source>License: GPL-3.0-or-later</source>
        <translation>Lizenz: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Free software: you may redistribute it and change it under the GNU General Public License, version 3 or later. There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Freie Software: Sie dürfen sie unter der GNU General Public License, Version 3 oder neuer, weitergeben und verändern. Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>Folder for saved songs (empty: your music folder):</source>
        <translation>Ordner für gespeicherte Songs (leer: Ihr Musikordner):</translation>
    </message>
    <message>
        <source>Folder for saved songs</source>
        <translation>Ordner für gespeicherte Songs</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind (0: none):</source>
        <translation>Behaltene Minuten für Pause und Zurückspulen (0: keine):</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind</source>
        <translation>Behaltene Minuten für Pause und Zurückspulen</translation>
    </message>
    <message>
        <source>The alarm time is not a time of day (HH:MM): %1</source>
        <translation>Die Weckzeit ist keine Uhrzeit (HH:MM): %1</translation>
    </message>
    <message>
        <source>The alarm days are not weekdays 1 to 7: %1</source>
        <translation>Die Wecktage sind keine Wochentage 1 bis 7: %1</translation>
    </message>
    <message>
        <source>The alarm has no station.</source>
        <translation>Der Wecker hat keinen Sender.</translation>
    </message>
    <message>
        <source>The alarm volume is not 0 to 100: %1</source>
        <translation>Die Wecklautstärke liegt nicht zwischen 0 und 100: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Wake me with the radio</source>
        <translation>Mit dem Radio wecken</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Weckzeit</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Station (a favorite, a station number or address):</source>
        <translation>Sender (ein Favorit, eine Sendernummer oder Adresse):</translation>
    </message>
    <message>
        <source>Alarm station</source>
        <translation>Wecksender</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Wecklautstärke</translation>
    </message>
    <message>
        <source>Playing now: %1</source>
        <translation>Läuft gerade: %1</translation>
    </message>
    <message>
        <source>The alarm rings while Aerolune runs, with its window open or only in the tray. A computer that is asleep (suspended) cannot wake Aerolune: keep it awake for the alarm.</source>
        <translation>Der Wecker klingelt, während Aerolune läuft, mit offenem Fenster oder nur im Infobereich. Ein Computer im Ruhezustand kann Aerolune nicht wecken: Lassen Sie ihn für den Wecker wach.</translation>
    </message>
    <message>
        <source>The alarm is off: %1</source>
        <translation>Der Wecker ist aus: %1</translation>
    </message>
    <message>
        <source>Even out loudness between stations</source>
        <translation>Lautstärke zwischen Sendern angleichen</translation>
    </message>
</context>
<context>
    <name>aerolune::TPlayerForm</name>
    <message>
        <source>PlayerForm</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>aerolune::VideoModuleLoader</name>
    <message>
        <source>The TV player could not be loaded.</source>
        <translation>Der TV-Player konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The trailer player could not be loaded.</source>
        <translation>Der Trailer-Player konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>%1 is part of the aerolune package; reinstall it (sudo apt install --reinstall aerolune).</source>
        <translation>%1 gehört zum Paket aerolune; installieren Sie es neu (sudo apt install --reinstall aerolune).</translation>
    </message>
</context>
<context>
    <name>aerolune::main</name>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>aerolune::platform::MediaPlayerControl</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
</TS>
