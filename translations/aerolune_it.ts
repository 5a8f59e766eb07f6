<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Main window</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Show this list</source>
        <translation>Mostra questo elenco</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Cerca stazioni</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Vai al controllo successivo o precedente</translation>
    </message>
    <message>
        <source>Tab bar</source>
        <translation>Barra delle schede</translation>
    </message>
    <message>
        <source>Show the tab before or after</source>
        <translation>Mostra la scheda precedente o successiva</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Elenchi</translation>
    </message>
    <message>
        <source>Play the selected item</source>
        <translation>Riproduci la voce selezionata</translation>
    </message>
    <message>
        <source>Lists and trees</source>
        <translation>Elenchi e alberi</translation>
    </message>
    <message>
        <source>Play the selected item, or stop what plays</source>
        <translation>Riproduci la voce selezionata o ferma la riproduzione</translation>
    </message>
    <message>
        <source>Station list</source>
        <translation>Elenco stazioni</translation>
    </message>
    <message>
        <source>Open the station&apos;s menu</source>
        <translation>Apri il menu della stazione</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Mie stazioni</translation>
    </message>
    <message>
        <source>Remove the selected station</source>
        <translation>Elimina la stazione selezionata</translation>
    </message>
    <message>
        <source>Search box</source>
        <translation>Casella di ricerca</translation>
    </message>
    <message>
        <source>Leave the search, back to the tree</source>
        <translation>Esci dalla ricerca e torna all&apos;albero</translation>
    </message>
    <message>
        <source>Status rows</source>
        <translation>Righe di stato</translation>
    </message>
    <message>
        <source>Copy the chosen row (the song when none)</source>
        <translation>Copia la riga scelta (altrimenti il brano)</translation>
    </message>
    <message>
        <source>Volume slider</source>
        <translation>Regolatore del volume</translation>
    </message>
    <message>
        <source>Change the volume</source>
        <translation>Cambia il volume</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Ascoltati di recente</translation>
    </message>
    <message>
        <source>Copy the selected titles</source>
        <translation>Copia i titoli selezionati</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Chiudi la finestra</translation>
    </message>
    <message>
        <source>Close Aerolune when no control has the focus (your settings are saved)</source>
        <translation>Chiudi Aerolune quando nessun controllo ha il focus (le impostazioni vengono salvate)</translation>
    </message>
    <message>
        <source>Save the song being heard</source>
        <translation>Salva il brano in ascolto</translation>
    </message>
    <message>
        <source>Record every song on or off</source>
        <translation>Attiva o disattiva la registrazione di ogni brano</translation>
    </message>
    <message>
        <source>While a station plays</source>
        <translation>Mentre una stazione suona</translation>
    </message>
    <message>
        <source>Pause, and go on where it was paused</source>
        <translation>Mettere in pausa e riprendere da dove si era fermato</translation>
    </message>
    <message>
        <source>Go back 10 seconds</source>
        <translation>Indietro di 10 secondi</translation>
    </message>
    <message>
        <source>Go forward 10 seconds</source>
        <translation>Avanti di 10 secondi</translation>
    </message>
    <message>
        <source>Go back 60 seconds</source>
        <translation>Indietro di 60 secondi</translation>
    </message>
    <message>
        <source>Go forward 60 seconds</source>
        <translation>Avanti di 60 secondi</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Torna alla diretta</translation>
    </message>
</context>
<context>
    <name>MediaPlayerControl</name>
    <message>
        <source>the server did not answer in time</source>
        <translation>il server non ha risposto in tempo</translation>
    </message>
    <message>
        <source>the stream was not found on the server</source>
        <translation>lo stream non è stato trovato sul server</translation>
    </message>
    <message>
        <source>the server refused access to the stream</source>
        <translation>il server ha negato l&apos;accesso allo stream</translation>
    </message>
    <message>
        <source>the server reported an error</source>
        <translation>il server ha segnalato un errore</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>il server non è raggiungibile</translation>
    </message>
    <message>
        <source>the file was not found</source>
        <translation>il file non è stato trovato</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>the stream is in a format the player cannot play</source>
        <translation>lo stream è in un formato che il lettore non può riprodurre</translation>
    </message>
    <message>
        <source>no sound output could be opened</source>
        <translation>impossibile aprire un&apos;uscita audio</translation>
    </message>
    <message>
        <source>the address holds nothing to play</source>
        <translation>l&apos;indirizzo non contiene nulla da riprodurre</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>la connessione si è interrotta</translation>
    </message>
    <message>
        <source>the media could not be opened</source>
        <translation>impossibile aprire il contenuto</translation>
    </message>
</context>
<context>
    <name>TVMovieTrailers</name>
    <message>
        <source>the clip could not be played</source>
        <translation>impossibile riprodurre il filmato</translation>
    </message>
    <message>
        <source>the clip could not be loaded</source>
        <translation>impossibile caricare il filmato</translation>
    </message>
    <message>
        <source>the clip&apos;s download broke off</source>
        <translation>il download del filmato si è interrotto</translation>
    </message>
    <message>
        <source>loading the clip was cancelled</source>
        <translation>il caricamento del filmato è stato annullato</translation>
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
        <translation>Anni &apos;80</translation>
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
        <translation>Elettronica</translation>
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
        <translation>Alternativa</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Universitaria</translation>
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
        <translation>Classica</translation>
    </message>
    <message>
        <source>Contemporary</source>
        <translation>Contemporanea</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Symphonic</source>
        <translation>Sinfonica</translation>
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
        <translation>Spirituale</translation>
    </message>
    <message>
        <source>Gospel</source>
        <translation>Gospel</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>Cristiana</translation>
    </message>
    <message>
        <source>Chill</source>
        <translation>Chill</translation>
    </message>
    <message>
        <source>Spoken</source>
        <translation>Parlato</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Comedy</source>
        <translation>Comicità</translation>
    </message>
    <message>
        <source>World</source>
        <translation>World music</translation>
    </message>
    <message>
        <source>African</source>
        <translation>Africana</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latina</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europea</translation>
    </message>
    <message>
        <source>Middle Eastern</source>
        <translation>Mediorientale</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Asiatica</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russa</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turca</translation>
    </message>
    <message>
        <source>Polskie</source>
        <translation>Polacca</translation>
    </message>
    <message>
        <source>Other/Mixed</source>
        <translation>Altro/Misto</translation>
    </message>
    <message>
        <source>Eclectic</source>
        <translation>Eclettica</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Strumentale</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Economia</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Documentari</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generalista</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Cultura</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Bambini</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Scienza</translation>
    </message>
    <message>
        <source>Legislative</source>
        <translation>Parlamento</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasy</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Fantascienza</translation>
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
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Cosa fa</translation>
    </message>
    <message>
        <source>Any other key</source>
        <translation>Qualsiasi altro tasto</translation>
    </message>
</context>
<context>
    <name>aerolune::Messages</name>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [1]</source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet [1]</translation>
    </message>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [2] </source>
        <translation>Errore di connessione al server. Controllare la connessione a Internet [2] </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>An incorrect version of BASS.DLL was loaded</source>
        <translation>È stata caricata una versione errata di BASS.DLL</translation>
    </message>
    <message>
        <source>Can&apos;t initialize device</source>
        <translation>Impossibile inizializzare il dispositivo</translation>
    </message>
    <message>
        <source>(error code: %1)</source>
        <translation>(codice di errore: %1)</translation>
    </message>
</context>
<context>
    <name>aerolune::MovieTrailers</name>
    <message>
        <source>%1 Trailer (%2)</source>
        <translation>%1 – trailer (%2)</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioSearchBox</name>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Station directory</source>
        <translation>Elenco stazioni</translation>
    </message>
    <message>
        <source>The station directory cannot be reached; showing the last results found.</source>
        <translation>L&apos;elenco delle stazioni non è raggiungibile; vengono mostrati gli ultimi risultati trovati.</translation>
    </message>
    <message>
        <source>The station directory sent a damaged reply.</source>
        <translation>L&apos;elenco delle stazioni ha inviato una risposta danneggiata.</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioUnit</name>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Mie stazioni</translation>
    </message>
    <message>
        <source> Radio Station Already In Favorites!</source>
        <translation> Questa stazione è già nei preferiti!</translation>
    </message>
</context>
<context>
    <name>aerolune::RecentlyPlayedWindow</name>
    <message>
        <source>Recently Played</source>
        <translation>Ascoltati di recente</translation>
    </message>
    <message>
        <source>Copy Title	Ctrl+C</source>
        <translation>Copia titolo	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy Time, Station and Title</source>
        <translation>Copia ora, stazione e titolo</translation>
    </message>
    <message>
        <source>Songs played</source>
        <translation>Brani ascoltati</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Salva questo brano</translation>
    </message>
    <message>
        <source>Open the Saved Song</source>
        <translation>Apri il brano salvato</translation>
    </message>
</context>
<context>
    <name>aerolune::RollUpPanel</name>
    <message>
        <source>Roll up</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Espandi</translation>
    </message>
</context>
<context>
    <name>aerolune::SingleInstance</name>
    <message>
        <source>Aerolune is already running; the command line was handed to it.</source>
        <translation>Aerolune è già in esecuzione; la riga di comando gli è stata passata.</translation>
    </message>
    <message>
        <source>Aerolune is already running but did not answer: %1</source>
        <translation>Aerolune è già in esecuzione ma non ha risposto: %1</translation>
    </message>
    <message>
        <source>There is no session bus and no XDG_RUNTIME_DIR: another Aerolune of this user may be running.</source>
        <translation>Non c’è un bus di sessione né XDG_RUNTIME_DIR: un altro Aerolune di questo utente potrebbe essere in esecuzione.</translation>
    </message>
    <message>
        <source>%1: only for a new start; the running Aerolune keeps its own.</source>
        <translation>%1: solo per un nuovo avvio; l’Aerolune in esecuzione mantiene i propri.</translation>
    </message>
</context>
<context>
    <name>aerolune::SleepInhibitor</name>
    <message>
        <source>Playing media</source>
        <translation>Riproduzione in corso</translation>
    </message>
</context>
<context>
    <name>aerolune::SongHistory</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>aerolune::StartStation</name>
    <message>
        <source>The playlist file &quot;%1&quot; could not be read: %2</source>
        <translation>Impossibile leggere la playlist «%1»: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a playlist.</source>
        <translation>Il file «%1» è troppo grande per una playlist.</translation>
    </message>
    <message>
        <source>No station address was found in the playlist file &quot;%1&quot;.</source>
        <translation>Nessun indirizzo di stazione trovato nella playlist «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the address of a local file.</source>
        <translation>«%1» non è l&apos;indirizzo di un file locale.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: give an http, https or mms address or a playlist file.</source>
        <translation>Impossibile riprodurre «%1»: indicare un indirizzo http, https o mms o una playlist.</translation>
    </message>
</context>
<context>
    <name>aerolune::StatusText</name>
    <message>
        <source>connecting...</source>
        <translation>connessione...</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>in riproduzione</translation>
    </message>
    <message>
        <source>waiting..</source>
        <translation>in attesa..</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>fermo</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Media ended</source>
        <translation>Riproduzione terminata</translation>
    </message>
    <message>
        <source>Couldn&apos;t open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>Coudn&apos;t open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation>Connessione scaduta</translation>
    </message>
    <message>
        <source>Unsupported File Format</source>
        <translation>Formato di file non supportato</translation>
    </message>
    <message>
        <source>Requested Data Is Not Available</source>
        <translation>I dati richiesti non sono disponibili</translation>
    </message>
    <message>
        <source>No stream address in the playlist</source>
        <translation>Nessun indirizzo di stream nella playlist</translation>
    </message>
    <message>
        <source>Windows Media (9 or above) is not installed</source>
        <translation>Windows Media (9 o successivo) non è installato</translation>
    </message>
    <message>
        <source>Invalid media address</source>
        <translation>Indirizzo multimediale non valido</translation>
    </message>
    <message>
        <source>The stream broke off: the server stopped sending</source>
        <translation>Lo stream si è interrotto: il server ha smesso di trasmettere</translation>
    </message>
    <message>
        <source>Cannot open the media: the server stopped sending</source>
        <translation>Impossibile aprire il contenuto: il server ha smesso di trasmettere</translation>
    </message>
    <message>
        <source>Stopped. Please choose station/track from the list above.</source>
        <translation>Fermo. Scegliere una stazione o un brano dall&apos;elenco qui sopra.</translation>
    </message>
    <message>
        <source>buffering... %1%</source>
        <translation>caricamento... %1%</translation>
    </message>
    <message>
        <source>reconnecting in %1 s...</source>
        <translation>riconnessione tra %1 s...</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Caricamento (%1%)</translation>
    </message>
    <message>
        <source>The stream broke off: %1</source>
        <translation>Lo stream si è interrotto: %1</translation>
    </message>
    <message>
        <source>Cannot open the media: %1</source>
        <translation>Impossibile aprire il contenuto: %1</translation>
    </message>
    <message>
        <source>Error: %1 - %2</source>
        <translation>Errore: %1 - %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>paused too long: playing from the oldest kept moment</source>
        <translation>pausa troppo lunga: dal momento più vecchio</translation>
    </message>
    <message>
        <source>live again: %1 missed</source>
        <translation>di nuovo in diretta: %1 perso</translation>
    </message>
</context>
<context>
    <name>aerolune::TAddUserStationForm</name>
    <message>
        <source>Add / Edit User Station</source>
        <translation>Aggiungi / modifica stazione personale</translation>
    </message>
    <message>
        <source>Required To Fill :</source>
        <translation>Campi obbligatori :</translation>
    </message>
    <message>
        <source>Stream URL :</source>
        <translation>URL dello stream :</translation>
    </message>
    <message>
        <source>Station Name :</source>
        <translation>Nome :</translation>
    </message>
    <message>
        <source>Genre/Description :</source>
        <translation>Genere/descrizione :</translation>
    </message>
    <message>
        <source>Not Required / Comments :</source>
        <translation>Facoltativo / commenti :</translation>
    </message>
    <message>
        <source>Station URL :</source>
        <translation>Sito web :</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Commenti :</translation>
    </message>
    <message>
        <source>Title Code Page :</source>
        <translation>Codifica titoli :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Cirillico (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Occidentale (CP1252)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update Station</source>
        <translation>Salva stazione</translation>
    </message>
    <message>
        <source>Stream URL</source>
        <translation>URL dello stream</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nome della stazione</translation>
    </message>
    <message>
        <source>Please fill in: %1.</source>
        <translation>Compilare: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the missing fields</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Do you really want to delete ?</source>
        <translation>Eliminare davvero?</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obbligatorio</translation>
    </message>
    <message>
        <source>Plays MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA and HLS streams
(http://, https://, mms://) and .pls, .m3u, .asx playlists</source>
        <translation>Riproduce flussi MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA e HLS
(http://, https://, mms://) e playlist .pls, .m3u, .asx</translation>
    </message>
</context>
<context>
    <name>aerolune::TEqualizerForm</name>
    <message>
        <source>Flat</source>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassi</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classica</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizzatore</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preimpostazione:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>Equalizer band %1 Hz</source>
        <translation>Banda dell&apos;equalizzatore %1 Hz</translation>
    </message>
    <message>
        <source>Save as Preset...</source>
        <translation>Salva come preimpostazione...</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Elimina preimpostazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Salva come preimpostazione</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nome della preimpostazione:</translation>
    </message>
    <message>
        <source>This name cannot be used for a preset, or there are too many presets.</source>
        <translation>Questo nome non può essere usato per una preimpostazione, oppure ci sono troppe preimpostazioni.</translation>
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
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Add To Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Remove From Favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Modifica..</translation>
    </message>
    <message>
        <source>Remove..</source>
        <translation>Elimina..</translation>
    </message>
    <message>
        <source>Search stations (Ctrl+F)</source>
        <translation>Cerca stazioni (Ctrl+F)</translation>
    </message>
    <message>
        <source>Add New Station..</source>
        <translation>Nuova stazione..</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>TV player</source>
        <translation>Lettore TV</translation>
    </message>
    <message>
        <source>Broken Movie icons? Apple QuickTime is required to view MovieTrailers</source>
        <translation>Immagini mancanti? Per i trailer serve Apple QuickTime</translation>
    </message>
    <message>
        <source>Download Here!</source>
        <translation>Scaricalo qui!</translation>
    </message>
    <message>
        <source>Trailers</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Trailer player</source>
        <translation>Lettore trailer</translation>
    </message>
    <message>
        <source>visit official site.</source>
        <translation>visita il sito ufficiale.</translation>
    </message>
    <message>
        <source>Leave Your Feedback</source>
        <translation>Lascia un commento</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Play :</source>
        <translation>Avvia :</translation>
    </message>
    <message>
        <source>Stop :</source>
        <translation>Ferma :</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>The radio catalogue could not be loaded.</source>
        <translation>Impossibile caricare il catalogo radio.</translation>
    </message>
    <message>
        <source>Station :</source>
        <translation>Stazione :</translation>
    </message>
    <message>
        <source>Genres / Description :</source>
        <translation>Generi / descrizione :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Descrizione :</translation>
    </message>
    <message>
        <source>Trailer :</source>
        <translation>Trailer :</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Your favorites and stations could not be saved.</source>
        <translation>Impossibile salvare i preferiti e le stazioni.</translation>
    </message>
    <message>
        <source>Aerolune Playing Now:</source>
        <translation>Aerolune sta riproducendo:</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Ascoltati di recente</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>The song history could not be saved.</source>
        <translation>Impossibile salvare la cronologia dei brani.</translation>
    </message>
    <message>
        <source>Welcome To Aerolune!</source>
        <translation>Benvenuto in Aerolune!</translation>
    </message>
    <message>
        <source>Internet Radio, Music, TV Streams Media Player</source>
        <translation>Radio via Internet, musica e TV in un unico lettore</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a status row read aloud: its name, its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sezioni</translation>
    </message>
    <message>
        <source>Radio categories</source>
        <translation>Categorie radio</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Cerca stazioni</translation>
    </message>
    <message>
        <source>Type a station name or genre; the results appear in the station list</source>
        <translation>Digitare il nome o il genere di una stazione; i risultati compaiono nell&apos;elenco delle stazioni</translation>
    </message>
    <message>
        <source>Radio stations</source>
        <translation>Stazioni radio</translation>
    </message>
    <message>
        <source>TV categories</source>
        <translation>Categorie TV</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Canali TV</translation>
    </message>
    <message>
        <source>Trailer categories</source>
        <translation>Categorie trailer</translation>
    </message>
    <message>
        <source>Visit the official site</source>
        <translation>Visita il sito ufficiale</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Stato della riproduzione</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volume in percentuale</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Status :</source>
        <comment>status row, narrow</comment>
        <translation>Stato :</translation>
    </message>
    <message>
        <source>Station :</source>
        <comment>status row, narrow</comment>
        <translation>Radio :</translation>
    </message>
    <message>
        <source>Song :</source>
        <comment>status row, narrow</comment>
        <translation>Brano :</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Salva questo brano</translation>
    </message>
    <message>
        <source>Record Every Song</source>
        <translation>Registra ogni brano</translation>
    </message>
    <message>
        <source>Recording every song</source>
        <translation>Registrazione di ogni brano</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registrazione interrotta</translation>
    </message>
    <message>
        <source>The song is saved when it ends</source>
        <translation>Il brano verrà salvato quando finisce</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>Nothing of this song is kept.</source>
        <translation>Di questo brano non è conservato nulla.</translation>
    </message>
    <message>
        <source>This station&apos;s songs cannot be saved as it sends them.</source>
        <translation>I brani di questa stazione non possono essere salvati così come li trasmette.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvato: %1</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Il disco è pieno: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2).</source>
        <translation>Impossibile scrivere nella cartella %1 (%2).</translation>
    </message>
    <message>
        <source>Position in what was kept</source>
        <translation>Posizione in ciò che è stato conservato</translation>
    </message>
    <message>
        <source>Drag or step back and forward in the station&apos;s last minutes</source>
        <translation>Trascinare o spostarsi avanti e indietro negli ultimi minuti della stazione</translation>
    </message>
    <message>
        <source>Behind live</source>
        <translation>Ritardo sulla diretta</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Torna alla diretta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>Other Time...</source>
        <translation>Altro tempo...</translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Annulla il timer</translation>
    </message>
    <message>
        <source>Stop playing after (90s, 30m, 1h; a plain number is minutes):</source>
        <translation>Ferma la riproduzione dopo (90s, 30m, 1h; un numero da solo indica minuti):</translation>
    </message>
    <message>
        <source>This is not a time for the sleep timer: %1</source>
        <translation>Questo non è un tempo per il timer: %1</translation>
    </message>
    <message>
        <source>Sleep in %1</source>
        <translation>Spegnimento tra %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>It is %1: %2</source>
        <translation>Sono le %1: %2</translation>
    </message>
    <message>
        <source>the alarm tone</source>
        <translation>il tono della sveglia</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>The alarm tone plays instead; the station is tried again.</source>
        <translation>Suona invece il tono della sveglia; la stazione viene riprovata.</translation>
    </message>
    <message>
        <source>Snooze Alarm (9 minutes)</source>
        <translation>Posticipa la sveglia (9 minuti)</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Ferma la sveglia</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>The station did not play (%1).</source>
        <translation>La stazione non ha suonato (%1).</translation>
    </message>
    <message>
        <source>The alarm&apos;s station is not in the catalogue or your stations.</source>
        <translation>La stazione della sveglia non è nel catalogo né tra le tue stazioni.</translation>
    </message>
    <message>
        <source>The station directory did not give the alarm&apos;s station (%1).</source>
        <translation>L&apos;elenco stazioni non ha fornito la stazione della sveglia (%1).</translation>
    </message>
    <message>
        <source>no such station</source>
        <translation>stazione inesistente</translation>
    </message>
    <message>
        <source>the station directory is switched off</source>
        <translation>l&apos;elenco stazioni è disattivato</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizzatore</translation>
    </message>
</context>
<context>
    <name>aerolune::TLeaveFeedbackForm</name>
    <message>
        <source>Message sent, Thank You For Feedback!</source>
        <translation>Messaggio inviato, grazie per il commento!</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check your Internet Connection and try again.</source>
        <translation>Impossibile inviare il messaggio. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation>Lascia un commento</translation>
    </message>
    <message>
        <source>Your Name :</source>
        <translation>Nome :</translation>
    </message>
    <message>
        <source>Your Email :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Commento :</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia commento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
</context>
<context>
    <name>aerolune::TLogForm</name>
    <message>
        <source>LogForm</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Start-up time in seconds</source>
        <translation>Tempo di avvio in secondi</translation>
    </message>
    <message>
        <source>Last played address</source>
        <translation>Ultimo indirizzo riprodotto</translation>
    </message>
</context>
<context>
    <name>aerolune::TMediaPlayerOldVersionDialogForm</name>
    <message>
        <source>Aerolune Warning Message</source>
        <translation>Avviso di Aerolune</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>To play Aerolune TV channels the video player library libmpv is needed, and it could not be loaded.
Install the Debian package libmpv2 (sudo apt install libmpv2), then start Aerolune again:</source>
        <translation>Per guardare i canali TV di Aerolune è necessaria la libreria video libmpv, che non è stato possibile caricare.
Installare il pacchetto Debian libmpv2 (sudo apt install libmpv2), quindi riavviare Aerolune:</translation>
    </message>
</context>
<context>
    <name>aerolune::TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Switch Radio Section</source>
        <translation>Mostra la sezione Radio</translation>
    </message>
    <message>
        <source>Switch TV Section</source>
        <translation>Mostra la sezione TV</translation>
    </message>
    <message>
        <source>Switch Movie Trailers Section</source>
        <translation>Mostra la sezione Trailer</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Show Song Name in System Tray</source>
        <translation>Titolo nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Reconnect when a station drops</source>
        <translation>Riconnetti se la stazione cade</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8:</source>
        <translation>Titoli non in UTF-8:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Cirillico (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Occidentale (CP1252)</translation>
    </message>
    <message>
        <source>Station Directory</source>
        <translation>Elenco stazioni</translation>
    </message>
    <message>
        <source>Search the online station directory</source>
        <translation>Cerca nell&apos;elenco online</translation>
    </message>
    <message>
        <source>Directory address (empty: found automatically):</source>
        <translation>Indirizzo dell&apos;elenco (vuoto: automatico):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The directory address must be an http:// or https:// address.</source>
        <translation>L&apos;indirizzo dell&apos;elenco deve iniziare con http:// o https://.</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Pagine delle opzioni</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8</source>
        <translation>Titoli non in UTF-8</translation>
    </message>
    <message>
        <source>Directory address</source>
        <translation>Indirizzo dell&apos;elenco</translation>
    </message>
    <message>
        <source>Empty: found automatically</source>
        <translation>Vuoto: trovato automaticamente</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Aerolune %1</source>
        <translation>Aerolune %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Aerolune developers</source>
        <translation>Copyright (C) 2026 Gli sviluppatori di Aerolune</translation>
    </message>
    <message>
        <source>License: GPL-3.0-or-later</source>
        <translation>Licenza: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Free software: you may redistribute it and change it under the GNU General Public License, version 3 or later. There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Software libero: è possibile ridistribuirlo e modificarlo secondo la GNU General Public License, versione 3 o successiva. NESSUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>Folder for saved songs (empty: your music folder):</source>
        <translation>Cartella per i brani salvati (vuoto: la cartella Musica):</translation>
    </message>
    <message>
        <source>Folder for saved songs</source>
        <translation>Cartella per i brani salvati</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind (0: none):</source>
        <translation>Minuti conservati per pausa e riavvolgimento (0: nessuno):</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind</source>
        <translation>Minuti conservati per pausa e riavvolgimento</translation>
    </message>
    <message>
        <source>The alarm time is not a time of day (HH:MM): %1</source>
        <translation>L&apos;ora della sveglia non è un&apos;ora del giorno (HH:MM): %1</translation>
    </message>
    <message>
        <source>The alarm days are not weekdays 1 to 7: %1</source>
        <translation>I giorni della sveglia non sono giorni da 1 a 7: %1</translation>
    </message>
    <message>
        <source>The alarm has no station.</source>
        <translation>La sveglia non ha una stazione.</translation>
    </message>
    <message>
        <source>The alarm volume is not 0 to 100: %1</source>
        <translation>Il volume della sveglia non è tra 0 e 100: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Wake me with the radio</source>
        <translation>Svegliami con la radio</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Ora della sveglia</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Giorni:</translation>
    </message>
    <message>
        <source>Station (a favorite, a station number or address):</source>
        <translation>Stazione (un preferito, un numero di stazione o un indirizzo):</translation>
    </message>
    <message>
        <source>Alarm station</source>
        <translation>Stazione della sveglia</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Volume della sveglia</translation>
    </message>
    <message>
        <source>Playing now: %1</source>
        <translation>In riproduzione: %1</translation>
    </message>
    <message>
        <source>The alarm rings while Aerolune runs, with its window open or only in the tray. A computer that is asleep (suspended) cannot wake Aerolune: keep it awake for the alarm.</source>
        <translation>La sveglia suona mentre Aerolune è in esecuzione, con la finestra aperta o solo nell&apos;area di notifica. Un computer sospeso non può svegliare Aerolune: tienilo acceso per la sveglia.</translation>
    </message>
    <message>
        <source>The alarm is off: %1</source>
        <translation>La sveglia è spenta: %1</translation>
    </message>
    <message>
        <source>Even out loudness between stations</source>
        <translation>Uniforma il volume tra le stazioni</translation>
    </message>
</context>
<context>
    <name>aerolune::TPlayerForm</name>
    <message>
        <source>PlayerForm</source>
        <translation>Lettore</translation>
    </message>
</context>
<context>
    <name>aerolune::VideoModuleLoader</name>
    <message>
        <source>The TV player could not be loaded.</source>
        <translation>Impossibile caricare il lettore TV.</translation>
    </message>
    <message>
        <source>The trailer player could not be loaded.</source>
        <translation>Impossibile caricare il lettore dei trailer.</translation>
    </message>
    <message>
        <source>%1 is part of the aerolune package; reinstall it (sudo apt install --reinstall aerolune).</source>
        <translation>%1 fa parte del pacchetto aerolune; reinstallare il pacchetto (sudo apt install --reinstall aerolune).</translation>
    </message>
</context>
<context>
    <name>aerolune::main</name>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Impossibile scrivere il file delle impostazioni.</translation>
    </message>
</context>
<context>
    <name>aerolune::platform::MediaPlayerControl</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
</TS>
