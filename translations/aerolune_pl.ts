<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Main window</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Show this list</source>
        <translation>Pokaż tę listę</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Szukaj stacji</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Przejdź do następnej lub poprzedniej kontrolki</translation>
    </message>
    <message>
        <source>Tab bar</source>
        <translation>Pasek kart</translation>
    </message>
    <message>
        <source>Show the tab before or after</source>
        <translation>Pokaż poprzednią lub następną kartę</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>Play the selected item</source>
        <translation>Odtwórz zaznaczony element</translation>
    </message>
    <message>
        <source>Lists and trees</source>
        <translation>Listy i drzewa</translation>
    </message>
    <message>
        <source>Play the selected item, or stop what plays</source>
        <translation>Odtwórz zaznaczony element lub zatrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Station list</source>
        <translation>Lista stacji</translation>
    </message>
    <message>
        <source>Open the station&apos;s menu</source>
        <translation>Otwórz menu stacji</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Własne stacje</translation>
    </message>
    <message>
        <source>Remove the selected station</source>
        <translation>Usuń zaznaczoną stację</translation>
    </message>
    <message>
        <source>Search box</source>
        <translation>Pole wyszukiwania</translation>
    </message>
    <message>
        <source>Leave the search, back to the tree</source>
        <translation>Wyjdź z wyszukiwania, wróć do drzewa</translation>
    </message>
    <message>
        <source>Status rows</source>
        <translation>Wiersze stanu</translation>
    </message>
    <message>
        <source>Copy the chosen row (the song when none)</source>
        <translation>Kopiuj wybrany wiersz (inaczej utwór)</translation>
    </message>
    <message>
        <source>Volume slider</source>
        <translation>Suwak głośności</translation>
    </message>
    <message>
        <source>Change the volume</source>
        <translation>Zmień głośność</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Ostatnio odtwarzane</translation>
    </message>
    <message>
        <source>Copy the selected titles</source>
        <translation>Kopiuj zaznaczone tytuły</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Close Aerolune when no control has the focus (your settings are saved)</source>
        <translation>Zamknij Aerolune, gdy żadna kontrolka nie ma fokusu (ustawienia zostaną zapisane)</translation>
    </message>
    <message>
        <source>Save the song being heard</source>
        <translation>Zapisz słuchany utwór</translation>
    </message>
    <message>
        <source>Record every song on or off</source>
        <translation>Włącz lub wyłącz nagrywanie każdego utworu</translation>
    </message>
    <message>
        <source>While a station plays</source>
        <translation>Podczas odtwarzania stacji</translation>
    </message>
    <message>
        <source>Pause, and go on where it was paused</source>
        <translation>Wstrzymaj i kontynuuj od miejsca wstrzymania</translation>
    </message>
    <message>
        <source>Go back 10 seconds</source>
        <translation>Cofnij o 10 sekund</translation>
    </message>
    <message>
        <source>Go forward 10 seconds</source>
        <translation>Do przodu o 10 sekund</translation>
    </message>
    <message>
        <source>Go back 60 seconds</source>
        <translation>Cofnij o 60 sekund</translation>
    </message>
    <message>
        <source>Go forward 60 seconds</source>
        <translation>Do przodu o 60 sekund</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Wróć na żywo</translation>
    </message>
</context>
<context>
    <name>MediaPlayerControl</name>
    <message>
        <source>the server did not answer in time</source>
        <translation>serwer nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>the stream was not found on the server</source>
        <translation>nie znaleziono strumienia na serwerze</translation>
    </message>
    <message>
        <source>the server refused access to the stream</source>
        <translation>serwer odmówił dostępu do strumienia</translation>
    </message>
    <message>
        <source>the server reported an error</source>
        <translation>serwer zgłosił błąd</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>the file was not found</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the stream is in a format the player cannot play</source>
        <translation>strumień ma format, którego odtwarzacz nie potrafi odtworzyć</translation>
    </message>
    <message>
        <source>no sound output could be opened</source>
        <translation>nie można otworzyć wyjścia dźwięku</translation>
    </message>
    <message>
        <source>the address holds nothing to play</source>
        <translation>pod tym adresem nie ma nic do odtworzenia</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>utracono połączenie</translation>
    </message>
    <message>
        <source>the media could not be opened</source>
        <translation>nie można otworzyć nagrania</translation>
    </message>
</context>
<context>
    <name>TVMovieTrailers</name>
    <message>
        <source>the clip could not be played</source>
        <translation>nie można odtworzyć klipu</translation>
    </message>
    <message>
        <source>the clip could not be loaded</source>
        <translation>nie można wczytać klipu</translation>
    </message>
    <message>
        <source>the clip&apos;s download broke off</source>
        <translation>pobieranie klipu zostało przerwane</translation>
    </message>
    <message>
        <source>loading the clip was cancelled</source>
        <translation>anulowano wczytywanie klipu</translation>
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
        <translation>Przeboje dawnych lat</translation>
    </message>
    <message>
        <source>80s</source>
        <translation>Lata 80.</translation>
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
        <translation>Elektroniczna</translation>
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
        <translation>Alternatywna</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Radio akademickie</translation>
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
        <translation>Klasyczna</translation>
    </message>
    <message>
        <source>Contemporary</source>
        <translation>Współczesna</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Symphonic</source>
        <translation>Symfoniczna</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Western Swing</source>
        <translation>Western swing</translation>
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
        <translation>Hip-hop/Rap</translation>
    </message>
    <message>
        <source>Turntablism</source>
        <translation>Turntablizm</translation>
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
        <translation>Big band</translation>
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
        <translation>Duchowa</translation>
    </message>
    <message>
        <source>Gospel</source>
        <translation>Gospel</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>Chrześcijańska</translation>
    </message>
    <message>
        <source>Chill</source>
        <translation>Chill</translation>
    </message>
    <message>
        <source>Spoken</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Rozmowy</translation>
    </message>
    <message>
        <source>Comedy</source>
        <translation>Komedia</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Muzyka świata</translation>
    </message>
    <message>
        <source>African</source>
        <translation>Afrykańska</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latynoska</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europejska</translation>
    </message>
    <message>
        <source>Middle Eastern</source>
        <translation>Bliskowschodnia</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Azjatycka</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japońska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecka</translation>
    </message>
    <message>
        <source>Polskie</source>
        <translation>Polskie</translation>
    </message>
    <message>
        <source>Other/Mixed</source>
        <translation>Inne/Mieszane</translation>
    </message>
    <message>
        <source>Eclectic</source>
        <translation>Eklektyczna</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumentalna</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Filmowa</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Biznes</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Kultura</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Edukacja</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Dzieci</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>Legislative</source>
        <translation>Parlament</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasy</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Science fiction</translation>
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
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Gdzie</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Any other key</source>
        <translation>Dowolny inny klawisz</translation>
    </message>
</context>
<context>
    <name>aerolune::Messages</name>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [1]</source>
        <translation>Błąd połączenia z serwerem. Sprawdź połączenie z internetem [1]</translation>
    </message>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [2] </source>
        <translation>Błąd połączenia z serwerem. Sprawdź połączenie z internetem [2] </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>An incorrect version of BASS.DLL was loaded</source>
        <translation>Wczytano niewłaściwą wersję BASS.DLL</translation>
    </message>
    <message>
        <source>Can&apos;t initialize device</source>
        <translation>Nie można zainicjować urządzenia</translation>
    </message>
    <message>
        <source>(error code: %1)</source>
        <translation>(kod błędu: %1)</translation>
    </message>
</context>
<context>
    <name>aerolune::MovieTrailers</name>
    <message>
        <source>%1 Trailer (%2)</source>
        <translation>%1 – zwiastun (%2)</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioSearchBox</name>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Station directory</source>
        <translation>Katalog stacji</translation>
    </message>
    <message>
        <source>The station directory cannot be reached; showing the last results found.</source>
        <translation>Katalog stacji jest niedostępny; wyświetlane są ostatnio znalezione wyniki.</translation>
    </message>
    <message>
        <source>The station directory sent a damaged reply.</source>
        <translation>Katalog stacji przysłał uszkodzoną odpowiedź.</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioUnit</name>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Własne stacje</translation>
    </message>
    <message>
        <source> Radio Station Already In Favorites!</source>
        <translation> Ta stacja jest już w ulubionych!</translation>
    </message>
</context>
<context>
    <name>aerolune::RecentlyPlayedWindow</name>
    <message>
        <source>Recently Played</source>
        <translation>Ostatnio odtwarzane</translation>
    </message>
    <message>
        <source>Copy Title	Ctrl+C</source>
        <translation>Kopiuj tytuł	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy Time, Station and Title</source>
        <translation>Kopiuj godzinę, stację i tytuł</translation>
    </message>
    <message>
        <source>Songs played</source>
        <translation>Odtworzone utwory</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Zapisz ten utwór</translation>
    </message>
    <message>
        <source>Open the Saved Song</source>
        <translation>Otwórz zapisany utwór</translation>
    </message>
</context>
<context>
    <name>aerolune::RollUpPanel</name>
    <message>
        <source>Roll up</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Rozwiń</translation>
    </message>
</context>
<context>
    <name>aerolune::SingleInstance</name>
    <message>
        <source>Aerolune is already running; the command line was handed to it.</source>
        <translation>Aerolune już działa; wiersz poleceń został mu przekazany.</translation>
    </message>
    <message>
        <source>Aerolune is already running but did not answer: %1</source>
        <translation>Aerolune już działa, ale nie odpowiedział: %1</translation>
    </message>
    <message>
        <source>There is no session bus and no XDG_RUNTIME_DIR: another Aerolune of this user may be running.</source>
        <translation>Brak magistrali sesji i XDG_RUNTIME_DIR: może działać inny Aerolune tego użytkownika.</translation>
    </message>
    <message>
        <source>%1: only for a new start; the running Aerolune keeps its own.</source>
        <translation>%1: tylko dla nowego uruchomienia; działający Aerolune zachowuje własne.</translation>
    </message>
</context>
<context>
    <name>aerolune::SleepInhibitor</name>
    <message>
        <source>Playing media</source>
        <translation>Odtwarzanie multimediów</translation>
    </message>
</context>
<context>
    <name>aerolune::SongHistory</name>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stacja</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
</context>
<context>
    <name>aerolune::StartStation</name>
    <message>
        <source>The playlist file &quot;%1&quot; could not be read: %2</source>
        <translation>Nie można odczytać listy odtwarzania „%1”: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a playlist.</source>
        <translation>Plik „%1” jest za duży jak na listę odtwarzania.</translation>
    </message>
    <message>
        <source>No station address was found in the playlist file &quot;%1&quot;.</source>
        <translation>Na liście odtwarzania „%1” nie znaleziono adresu stacji.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the address of a local file.</source>
        <translation>„%1” nie jest adresem pliku lokalnego.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: give an http, https or mms address or a playlist file.</source>
        <translation>Nie można odtworzyć „%1”: podaj adres http, https lub mms albo listę odtwarzania.</translation>
    </message>
</context>
<context>
    <name>aerolune::StatusText</name>
    <message>
        <source>connecting...</source>
        <translation>łączenie...</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>odtwarzanie</translation>
    </message>
    <message>
        <source>waiting..</source>
        <translation>oczekiwanie..</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Media ended</source>
        <translation>Koniec nagrania</translation>
    </message>
    <message>
        <source>Couldn&apos;t open</source>
        <translation>Nie można otworzyć</translation>
    </message>
    <message>
        <source>Coudn&apos;t open</source>
        <translation>Nie można otworzyć</translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation>Przekroczono czas połączenia</translation>
    </message>
    <message>
        <source>Unsupported File Format</source>
        <translation>Nieobsługiwany format pliku</translation>
    </message>
    <message>
        <source>Requested Data Is Not Available</source>
        <translation>Żądane dane są niedostępne</translation>
    </message>
    <message>
        <source>No stream address in the playlist</source>
        <translation>Brak adresu strumienia na liście odtwarzania</translation>
    </message>
    <message>
        <source>Windows Media (9 or above) is not installed</source>
        <translation>Windows Media (9 lub nowszy) nie jest zainstalowany</translation>
    </message>
    <message>
        <source>Invalid media address</source>
        <translation>Nieprawidłowy adres multimediów</translation>
    </message>
    <message>
        <source>The stream broke off: the server stopped sending</source>
        <translation>Strumień został przerwany: serwer przestał nadawać</translation>
    </message>
    <message>
        <source>Cannot open the media: the server stopped sending</source>
        <translation>Nie można otworzyć nagrania: serwer przestał nadawać</translation>
    </message>
    <message>
        <source>Stopped. Please choose station/track from the list above.</source>
        <translation>Zatrzymano. Wybierz stację lub utwór z listy powyżej.</translation>
    </message>
    <message>
        <source>buffering... %1%</source>
        <translation>buforowanie... %1%</translation>
    </message>
    <message>
        <source>reconnecting in %1 s...</source>
        <translation>ponowne łączenie za %1 s...</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Buforowanie (%1%)</translation>
    </message>
    <message>
        <source>The stream broke off: %1</source>
        <translation>Strumień został przerwany: %1</translation>
    </message>
    <message>
        <source>Cannot open the media: %1</source>
        <translation>Nie można otworzyć nagrania: %1</translation>
    </message>
    <message>
        <source>Error: %1 - %2</source>
        <translation>Błąd: %1 - %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>wstrzymano</translation>
    </message>
    <message>
        <source>paused too long: playing from the oldest kept moment</source>
        <translation>zbyt długa pauza: od najstarszego momentu</translation>
    </message>
    <message>
        <source>live again: %1 missed</source>
        <translation>znów na żywo: pominięto %1</translation>
    </message>
</context>
<context>
    <name>aerolune::TAddUserStationForm</name>
    <message>
        <source>Add / Edit User Station</source>
        <translation>Dodaj / edytuj własną stację</translation>
    </message>
    <message>
        <source>Required To Fill :</source>
        <translation>Pola wymagane :</translation>
    </message>
    <message>
        <source>Stream URL :</source>
        <translation>Adres strumienia :</translation>
    </message>
    <message>
        <source>Station Name :</source>
        <translation>Nazwa stacji :</translation>
    </message>
    <message>
        <source>Genre/Description :</source>
        <translation>Gatunek/opis :</translation>
    </message>
    <message>
        <source>Not Required / Comments :</source>
        <translation>Opcjonalne / komentarze :</translation>
    </message>
    <message>
        <source>Station URL :</source>
        <translation>Strona WWW :</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Komentarze :</translation>
    </message>
    <message>
        <source>Title Code Page :</source>
        <translation>Kodowanie tytułów :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Cyrylica (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Zachodnie (CP1252)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Update Station</source>
        <translation>Zapisz stację</translation>
    </message>
    <message>
        <source>Stream URL</source>
        <translation>Adres strumienia</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nazwa stacji</translation>
    </message>
    <message>
        <source>Please fill in: %1.</source>
        <translation>Uzupełnij: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the missing fields</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Do you really want to delete ?</source>
        <translation>Czy na pewno usunąć?</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message>
        <source>Plays MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA and HLS streams
(http://, https://, mms://) and .pls, .m3u, .asx playlists</source>
        <translation>Odtwarza strumienie MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA i HLS
(http://, https://, mms://) oraz playlisty .pls, .m3u, .asx</translation>
    </message>
</context>
<context>
    <name>aerolune::TEqualizerForm</name>
    <message>
        <source>Flat</source>
        <translation>Płaski</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basy</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Soprany</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasyczna</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Korektor</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Ustawienie:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Equalizer band %1 Hz</source>
        <translation>Pasmo korektora %1 Hz</translation>
    </message>
    <message>
        <source>Save as Preset...</source>
        <translation>Zapisz jako ustawienie...</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Usuń ustawienie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Zapisz jako ustawienie</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nazwa ustawienia:</translation>
    </message>
    <message>
        <source>This name cannot be used for a preset, or there are too many presets.</source>
        <translation>Tej nazwy nie można użyć dla ustawienia lub ustawień jest zbyt wiele.</translation>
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
        <translation>Zwiastuny</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Add To Favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Remove From Favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Edytuj..</translation>
    </message>
    <message>
        <source>Remove..</source>
        <translation>Usuń..</translation>
    </message>
    <message>
        <source>Search stations (Ctrl+F)</source>
        <translation>Szukaj stacji (Ctrl+F)</translation>
    </message>
    <message>
        <source>Add New Station..</source>
        <translation>Nowa stacja..</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>TV player</source>
        <translation>Odtwarzacz TV</translation>
    </message>
    <message>
        <source>Broken Movie icons? Apple QuickTime is required to view MovieTrailers</source>
        <translation>Brak obrazków? Zwiastuny wymagają programu Apple QuickTime</translation>
    </message>
    <message>
        <source>Download Here!</source>
        <translation>Pobierz tutaj!</translation>
    </message>
    <message>
        <source>Trailers</source>
        <translation>Zwiastuny</translation>
    </message>
    <message>
        <source>Trailer player</source>
        <translation>Odtwarzacz zwiastunów</translation>
    </message>
    <message>
        <source>visit official site.</source>
        <translation>odwiedź oficjalną stronę.</translation>
    </message>
    <message>
        <source>Leave Your Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Play :</source>
        <translation>Start :</translation>
    </message>
    <message>
        <source>Stop :</source>
        <translation>Stop :</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Głośność :</translation>
    </message>
    <message>
        <source>The radio catalogue could not be loaded.</source>
        <translation>Nie można wczytać katalogu radiowego.</translation>
    </message>
    <message>
        <source>Station :</source>
        <translation>Stacja :</translation>
    </message>
    <message>
        <source>Genres / Description :</source>
        <translation>Gatunki / opis :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Opis :</translation>
    </message>
    <message>
        <source>Trailer :</source>
        <translation>Zwiastun :</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nie można zapisać ustawień.</translation>
    </message>
    <message>
        <source>Your favorites and stations could not be saved.</source>
        <translation>Nie można zapisać ulubionych i stacji.</translation>
    </message>
    <message>
        <source>Aerolune Playing Now:</source>
        <translation>Aerolune odtwarza teraz:</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Ostatnio odtwarzane</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>The song history could not be saved.</source>
        <translation>Nie można zapisać historii utworów.</translation>
    </message>
    <message>
        <source>Welcome To Aerolune!</source>
        <translation>Witamy w Aerolune!</translation>
    </message>
    <message>
        <source>Internet Radio, Music, TV Streams Media Player</source>
        <translation>Radio internetowe, muzyka i telewizja w jednym odtwarzaczu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a status row read aloud: its name, its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sekcje</translation>
    </message>
    <message>
        <source>Radio categories</source>
        <translation>Kategorie radiowe</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Szukaj stacji</translation>
    </message>
    <message>
        <source>Type a station name or genre; the results appear in the station list</source>
        <translation>Wpisz nazwę lub gatunek stacji; wyniki pojawią się na liście stacji</translation>
    </message>
    <message>
        <source>Radio stations</source>
        <translation>Stacje radiowe</translation>
    </message>
    <message>
        <source>TV categories</source>
        <translation>Kategorie TV</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Kanały TV</translation>
    </message>
    <message>
        <source>Trailer categories</source>
        <translation>Kategorie zwiastunów</translation>
    </message>
    <message>
        <source>Visit the official site</source>
        <translation>Odwiedź oficjalną stronę</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Stan odtwarzania</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Głośność w procentach</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>Status :</source>
        <comment>status row, narrow</comment>
        <translation>Stan :</translation>
    </message>
    <message>
        <source>Station :</source>
        <comment>status row, narrow</comment>
        <translation>Stacja :</translation>
    </message>
    <message>
        <source>Song :</source>
        <comment>status row, narrow</comment>
        <translation>Utwór :</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Zapisz ten utwór</translation>
    </message>
    <message>
        <source>Record Every Song</source>
        <translation>Nagrywaj każdy utwór</translation>
    </message>
    <message>
        <source>Recording every song</source>
        <translation>Nagrywanie każdego utworu</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Nagrywanie zatrzymane</translation>
    </message>
    <message>
        <source>The song is saved when it ends</source>
        <translation>Utwór zostanie zapisany, gdy się skończy</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>Nothing of this song is kept.</source>
        <translation>Nic z tego utworu nie zostało zachowane.</translation>
    </message>
    <message>
        <source>This station&apos;s songs cannot be saved as it sends them.</source>
        <translation>Utworów tej stacji nie można zapisać w postaci, w jakiej je nadaje.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Dysk jest pełny: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2).</source>
        <translation>Nie można zapisywać w folderze %1 (%2).</translation>
    </message>
    <message>
        <source>Position in what was kept</source>
        <translation>Pozycja w zachowanym nagraniu</translation>
    </message>
    <message>
        <source>Drag or step back and forward in the station&apos;s last minutes</source>
        <translation>Przeciągnij lub przesuwaj się w ostatnich minutach stacji</translation>
    </message>
    <message>
        <source>Behind live</source>
        <translation>Opóźnienie względem transmisji na żywo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Wróć na żywo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minut</translation>
    </message>
    <message>
        <source>Other Time...</source>
        <translation>Inny czas...</translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Anuluj wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Stop playing after (90s, 30m, 1h; a plain number is minutes):</source>
        <translation>Zatrzymaj odtwarzanie po (90s, 30m, 1h; sama liczba to minuty):</translation>
    </message>
    <message>
        <source>This is not a time for the sleep timer: %1</source>
        <translation>To nie jest czas dla wyłącznika czasowego: %1</translation>
    </message>
    <message>
        <source>Sleep in %1</source>
        <translation>Wyłączenie za %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>It is %1: %2</source>
        <translation>Jest %1: %2</translation>
    </message>
    <message>
        <source>the alarm tone</source>
        <translation>dźwięk budzika</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>The alarm tone plays instead; the station is tried again.</source>
        <translation>Zamiast tego gra dźwięk budzika; stacja jest próbowana ponownie.</translation>
    </message>
    <message>
        <source>Snooze Alarm (9 minutes)</source>
        <translation>Drzemka budzika (9 minut)</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Wyłącz budzik</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>The station did not play (%1).</source>
        <translation>Stacja nie zagrała (%1).</translation>
    </message>
    <message>
        <source>The alarm&apos;s station is not in the catalogue or your stations.</source>
        <translation>Stacji budzika nie ma w katalogu ani wśród Twoich stacji.</translation>
    </message>
    <message>
        <source>The station directory did not give the alarm&apos;s station (%1).</source>
        <translation>Katalog stacji nie podał stacji budzika (%1).</translation>
    </message>
    <message>
        <source>no such station</source>
        <translation>nie ma takiej stacji</translation>
    </message>
    <message>
        <source>the station directory is switched off</source>
        <translation>katalog stacji jest wyłączony</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Korektor</translation>
    </message>
</context>
<context>
    <name>aerolune::TLeaveFeedbackForm</name>
    <message>
        <source>Message sent, Thank You For Feedback!</source>
        <translation>Wiadomość wysłana. Dziękujemy za opinię!</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check your Internet Connection and try again.</source>
        <translation>Nie można wysłać wiadomości. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Your Name :</source>
        <translation>Imię :</translation>
    </message>
    <message>
        <source>Your Email :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Komentarz :</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
</context>
<context>
    <name>aerolune::TLogForm</name>
    <message>
        <source>LogForm</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Start-up time in seconds</source>
        <translation>Czas uruchamiania w sekundach</translation>
    </message>
    <message>
        <source>Last played address</source>
        <translation>Ostatnio odtwarzany adres</translation>
    </message>
</context>
<context>
    <name>aerolune::TMediaPlayerOldVersionDialogForm</name>
    <message>
        <source>Aerolune Warning Message</source>
        <translation>Ostrzeżenie Aerolune</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>To play Aerolune TV channels the video player library libmpv is needed, and it could not be loaded.
Install the Debian package libmpv2 (sudo apt install libmpv2), then start Aerolune again:</source>
        <translation>Aby oglądać kanały TV w Aerolune, potrzebna jest biblioteka wideo libmpv, której nie udało się wczytać.
Zainstaluj pakiet Debiana libmpv2 (sudo apt install libmpv2), a następnie uruchom ponownie Aerolune:</translation>
    </message>
</context>
<context>
    <name>aerolune::TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Switch Radio Section</source>
        <translation>Pokaż sekcję Radio</translation>
    </message>
    <message>
        <source>Switch TV Section</source>
        <translation>Pokaż sekcję TV</translation>
    </message>
    <message>
        <source>Switch Movie Trailers Section</source>
        <translation>Pokaż sekcję Zwiastuny</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Show Song Name in System Tray</source>
        <translation>Tytuł w zasobniku systemowym</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Reconnect when a station drops</source>
        <translation>Łącz ponownie po zerwaniu</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8:</source>
        <translation>Tytuły w kodowaniu innym niż UTF-8:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Cyrylica (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Zachodnie (CP1252)</translation>
    </message>
    <message>
        <source>Station Directory</source>
        <translation>Katalog stacji</translation>
    </message>
    <message>
        <source>Search the online station directory</source>
        <translation>Szukaj w katalogu online</translation>
    </message>
    <message>
        <source>Directory address (empty: found automatically):</source>
        <translation>Adres katalogu (puste: automatycznie):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The directory address must be an http:// or https:// address.</source>
        <translation>Adres katalogu musi zaczynać się od http:// lub https://.</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Strony opcji</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8</source>
        <translation>Tytuły w kodowaniu innym niż UTF-8</translation>
    </message>
    <message>
        <source>Directory address</source>
        <translation>Adres katalogu</translation>
    </message>
    <message>
        <source>Empty: found automatically</source>
        <translation>Puste: wyszukiwany automatycznie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Aerolune %1</source>
        <translation>Aerolune %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Aerolune developers</source>
        <translation>Copyright (C) 2026 Twórcy Aerolune</translation>
    </message>
    <message>
        <source>License: GPL-3.0-or-later</source>
        <translation>Licencja: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Free software: you may redistribute it and change it under the GNU General Public License, version 3 or later. There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Wolne oprogramowanie: możesz je rozpowszechniać i zmieniać na warunkach GNU General Public License w wersji 3 lub nowszej. BRAK GWARANCJI w zakresie dozwolonym przez prawo.</translation>
    </message>
    <message>
        <source>Folder for saved songs (empty: your music folder):</source>
        <translation>Folder zapisanych utworów (puste: folder z muzyką):</translation>
    </message>
    <message>
        <source>Folder for saved songs</source>
        <translation>Folder zapisanych utworów</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind (0: none):</source>
        <translation>Minuty zachowywane do pauzy i przewijania (0: brak):</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind</source>
        <translation>Minuty zachowywane do pauzy i przewijania</translation>
    </message>
    <message>
        <source>The alarm time is not a time of day (HH:MM): %1</source>
        <translation>Godzina budzika nie jest porą dnia (HH:MM): %1</translation>
    </message>
    <message>
        <source>The alarm days are not weekdays 1 to 7: %1</source>
        <translation>Dni budzika nie są dniami tygodnia od 1 do 7: %1</translation>
    </message>
    <message>
        <source>The alarm has no station.</source>
        <translation>Budzik nie ma stacji.</translation>
    </message>
    <message>
        <source>The alarm volume is not 0 to 100: %1</source>
        <translation>Głośność budzika nie mieści się w zakresie 0–100: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>Wake me with the radio</source>
        <translation>Budź mnie radiem</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Godzina:</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Godzina budzika</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dni:</translation>
    </message>
    <message>
        <source>Station (a favorite, a station number or address):</source>
        <translation>Stacja (ulubiona, numer stacji lub adres):</translation>
    </message>
    <message>
        <source>Alarm station</source>
        <translation>Stacja budzika</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Głośność budzika</translation>
    </message>
    <message>
        <source>Playing now: %1</source>
        <translation>Teraz gra: %1</translation>
    </message>
    <message>
        <source>The alarm rings while Aerolune runs, with its window open or only in the tray. A computer that is asleep (suspended) cannot wake Aerolune: keep it awake for the alarm.</source>
        <translation>Budzik dzwoni, gdy Aerolune działa, z otwartym oknem lub tylko w zasobniku. Uśpiony komputer nie może obudzić Aerolune: nie usypiaj go na czas budzika.</translation>
    </message>
    <message>
        <source>The alarm is off: %1</source>
        <translation>Budzik jest wyłączony: %1</translation>
    </message>
    <message>
        <source>Even out loudness between stations</source>
        <translation>Wyrównuj głośność między stacjami</translation>
    </message>
</context>
<context>
    <name>aerolune::TPlayerForm</name>
    <message>
        <source>PlayerForm</source>
        <translation>Odtwarzacz</translation>
    </message>
</context>
<context>
    <name>aerolune::VideoModuleLoader</name>
    <message>
        <source>The TV player could not be loaded.</source>
        <translation>Nie można wczytać odtwarzacza TV.</translation>
    </message>
    <message>
        <source>The trailer player could not be loaded.</source>
        <translation>Nie można wczytać odtwarzacza zwiastunów.</translation>
    </message>
    <message>
        <source>%1 is part of the aerolune package; reinstall it (sudo apt install --reinstall aerolune).</source>
        <translation>%1 należy do pakietu aerolune; zainstaluj go ponownie (sudo apt install --reinstall aerolune).</translation>
    </message>
</context>
<context>
    <name>aerolune::main</name>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Nie można zapisać pliku ustawień.</translation>
    </message>
</context>
<context>
    <name>aerolune::platform::MediaPlayerControl</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
</TS>
