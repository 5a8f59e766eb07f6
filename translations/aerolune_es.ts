<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Main window</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Show this list</source>
        <translation>Mostrar esta lista</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Buscar emisoras</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Ir al control siguiente o anterior</translation>
    </message>
    <message>
        <source>Tab bar</source>
        <translation>Barra de pestañas</translation>
    </message>
    <message>
        <source>Show the tab before or after</source>
        <translation>Mostrar la pestaña anterior o siguiente</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Play the selected item</source>
        <translation>Reproducir el elemento seleccionado</translation>
    </message>
    <message>
        <source>Lists and trees</source>
        <translation>Listas y árboles</translation>
    </message>
    <message>
        <source>Play the selected item, or stop what plays</source>
        <translation>Reproducir el elemento seleccionado o detener la reproducción</translation>
    </message>
    <message>
        <source>Station list</source>
        <translation>Lista de emisoras</translation>
    </message>
    <message>
        <source>Open the station&apos;s menu</source>
        <translation>Abrir el menú de la emisora</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Emisoras propias</translation>
    </message>
    <message>
        <source>Remove the selected station</source>
        <translation>Eliminar la emisora seleccionada</translation>
    </message>
    <message>
        <source>Search box</source>
        <translation>Cuadro de búsqueda</translation>
    </message>
    <message>
        <source>Leave the search, back to the tree</source>
        <translation>Salir de la búsqueda y volver al árbol</translation>
    </message>
    <message>
        <source>Status rows</source>
        <translation>Filas de estado</translation>
    </message>
    <message>
        <source>Copy the chosen row (the song when none)</source>
        <translation>Copiar la fila elegida (si no, la canción)</translation>
    </message>
    <message>
        <source>Volume slider</source>
        <translation>Control de volumen</translation>
    </message>
    <message>
        <source>Change the volume</source>
        <translation>Cambiar el volumen</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Escuchado recientemente</translation>
    </message>
    <message>
        <source>Copy the selected titles</source>
        <translation>Copiar los títulos seleccionados</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Close Aerolune when no control has the focus (your settings are saved)</source>
        <translation>Cerrar Aerolune cuando ningún control tiene el foco (se guardan sus ajustes)</translation>
    </message>
    <message>
        <source>Save the song being heard</source>
        <translation>Guardar la canción que suena</translation>
    </message>
    <message>
        <source>Record every song on or off</source>
        <translation>Activar o desactivar la grabación de cada canción</translation>
    </message>
    <message>
        <source>While a station plays</source>
        <translation>Mientras suena una emisora</translation>
    </message>
    <message>
        <source>Pause, and go on where it was paused</source>
        <translation>Pausar y seguir donde se pausó</translation>
    </message>
    <message>
        <source>Go back 10 seconds</source>
        <translation>Retroceder 10 segundos</translation>
    </message>
    <message>
        <source>Go forward 10 seconds</source>
        <translation>Avanzar 10 segundos</translation>
    </message>
    <message>
        <source>Go back 60 seconds</source>
        <translation>Retroceder 60 segundos</translation>
    </message>
    <message>
        <source>Go forward 60 seconds</source>
        <translation>Avanzar 60 segundos</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Volver al directo</translation>
    </message>
</context>
<context>
    <name>MediaPlayerControl</name>
    <message>
        <source>the server did not answer in time</source>
        <translation>el servidor no respondió a tiempo</translation>
    </message>
    <message>
        <source>the stream was not found on the server</source>
        <translation>no se encontró el flujo en el servidor</translation>
    </message>
    <message>
        <source>the server refused access to the stream</source>
        <translation>el servidor denegó el acceso al flujo</translation>
    </message>
    <message>
        <source>the server reported an error</source>
        <translation>el servidor informó de un error</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>no se pudo contactar con el servidor</translation>
    </message>
    <message>
        <source>the file was not found</source>
        <translation>no se encontró el archivo</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>the stream is in a format the player cannot play</source>
        <translation>el flujo tiene un formato que el reproductor no puede reproducir</translation>
    </message>
    <message>
        <source>no sound output could be opened</source>
        <translation>no se pudo abrir ninguna salida de sonido</translation>
    </message>
    <message>
        <source>the address holds nothing to play</source>
        <translation>la dirección no contiene nada que reproducir</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>se perdió la conexión</translation>
    </message>
    <message>
        <source>the media could not be opened</source>
        <translation>no se pudo abrir el medio</translation>
    </message>
</context>
<context>
    <name>TVMovieTrailers</name>
    <message>
        <source>the clip could not be played</source>
        <translation>no se pudo reproducir el vídeo</translation>
    </message>
    <message>
        <source>the clip could not be loaded</source>
        <translation>no se pudo cargar el vídeo</translation>
    </message>
    <message>
        <source>the clip&apos;s download broke off</source>
        <translation>la descarga del vídeo se interrumpió</translation>
    </message>
    <message>
        <source>loading the clip was cancelled</source>
        <translation>se canceló la carga del vídeo</translation>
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
        <translation>Clásicos</translation>
    </message>
    <message>
        <source>80s</source>
        <translation>Años 80</translation>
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
        <translation>Electrónica</translation>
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
        <translation>Clásica</translation>
    </message>
    <message>
        <source>Contemporary</source>
        <translation>Contemporánea</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Ópera</translation>
    </message>
    <message>
        <source>Symphonic</source>
        <translation>Sinfónica</translation>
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
        <translation>Turntablismo</translation>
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
        <translation>Urbana</translation>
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
        <translation>Espiritual</translation>
    </message>
    <message>
        <source>Gospel</source>
        <translation>Góspel</translation>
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
        <translation>Hablada</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Tertulia</translation>
    </message>
    <message>
        <source>Comedy</source>
        <translation>Comedia</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Músicas del mundo</translation>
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
        <translation>Oriente Medio</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Asiática</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonesa</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusa</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turca</translation>
    </message>
    <message>
        <source>Polskie</source>
        <translation>Polaca</translation>
    </message>
    <message>
        <source>Other/Mixed</source>
        <translation>Otros/Mezcla</translation>
    </message>
    <message>
        <source>Eclectic</source>
        <translation>Ecléctica</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Variada</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Cine</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Economía</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Documentales</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Cultura</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Infantil</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Ciencia</translation>
    </message>
    <message>
        <source>Legislative</source>
        <translation>Parlamento</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasía</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Ciencia ficción</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Terror</translation>
    </message>
</context>
<context>
    <name>aerolune::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Any other key</source>
        <translation>Cualquier otra tecla</translation>
    </message>
</context>
<context>
    <name>aerolune::Messages</name>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [1]</source>
        <translation>Error de conexión con el servidor. Compruebe su conexión a Internet [1]</translation>
    </message>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [2] </source>
        <translation>Error de conexión con el servidor. Compruebe su conexión a Internet [2] </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>An incorrect version of BASS.DLL was loaded</source>
        <translation>Se cargó una versión incorrecta de BASS.DLL</translation>
    </message>
    <message>
        <source>Can&apos;t initialize device</source>
        <translation>No se puede inicializar el dispositivo</translation>
    </message>
    <message>
        <source>(error code: %1)</source>
        <translation>(código de error: %1)</translation>
    </message>
</context>
<context>
    <name>aerolune::MovieTrailers</name>
    <message>
        <source>%1 Trailer (%2)</source>
        <translation>%1 – tráiler (%2)</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioSearchBox</name>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Station directory</source>
        <translation>Directorio de emisoras</translation>
    </message>
    <message>
        <source>The station directory cannot be reached; showing the last results found.</source>
        <translation>No se puede acceder al directorio de emisoras; se muestran los últimos resultados encontrados.</translation>
    </message>
    <message>
        <source>The station directory sent a damaged reply.</source>
        <translation>El directorio de emisoras envió una respuesta dañada.</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioUnit</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Emisoras propias</translation>
    </message>
    <message>
        <source> Radio Station Already In Favorites!</source>
        <translation> ¡Esta emisora ya está en favoritos!</translation>
    </message>
</context>
<context>
    <name>aerolune::RecentlyPlayedWindow</name>
    <message>
        <source>Recently Played</source>
        <translation>Escuchado recientemente</translation>
    </message>
    <message>
        <source>Copy Title	Ctrl+C</source>
        <translation>Copiar título	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy Time, Station and Title</source>
        <translation>Copiar hora, emisora y título</translation>
    </message>
    <message>
        <source>Songs played</source>
        <translation>Canciones escuchadas</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Guardar esta canción</translation>
    </message>
    <message>
        <source>Open the Saved Song</source>
        <translation>Abrir la canción guardada</translation>
    </message>
</context>
<context>
    <name>aerolune::RollUpPanel</name>
    <message>
        <source>Roll up</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Expandir</translation>
    </message>
</context>
<context>
    <name>aerolune::SingleInstance</name>
    <message>
        <source>Aerolune is already running; the command line was handed to it.</source>
        <translation>Aerolune ya se está ejecutando; se le ha pasado la línea de órdenes.</translation>
    </message>
    <message>
        <source>Aerolune is already running but did not answer: %1</source>
        <translation>Aerolune ya se está ejecutando pero no ha respondido: %1</translation>
    </message>
    <message>
        <source>There is no session bus and no XDG_RUNTIME_DIR: another Aerolune of this user may be running.</source>
        <translation>No hay bus de sesión ni XDG_RUNTIME_DIR: puede que otro Aerolune de este usuario se esté ejecutando.</translation>
    </message>
    <message>
        <source>%1: only for a new start; the running Aerolune keeps its own.</source>
        <translation>%1: solo para un nuevo inicio; el Aerolune en ejecución conserva los suyos.</translation>
    </message>
</context>
<context>
    <name>aerolune::SleepInhibitor</name>
    <message>
        <source>Playing media</source>
        <translation>Reproduciendo contenido</translation>
    </message>
</context>
<context>
    <name>aerolune::SongHistory</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Emisora</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>aerolune::StartStation</name>
    <message>
        <source>The playlist file &quot;%1&quot; could not be read: %2</source>
        <translation>No se pudo leer la lista de reproducción «%1»: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a playlist.</source>
        <translation>El archivo «%1» es demasiado grande para una lista de reproducción.</translation>
    </message>
    <message>
        <source>No station address was found in the playlist file &quot;%1&quot;.</source>
        <translation>No se encontró ninguna dirección de emisora en la lista de reproducción «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the address of a local file.</source>
        <translation>«%1» no es la dirección de un archivo local.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: give an http, https or mms address or a playlist file.</source>
        <translation>No se puede reproducir «%1»: indique una dirección http, https o mms o una lista de reproducción.</translation>
    </message>
</context>
<context>
    <name>aerolune::StatusText</name>
    <message>
        <source>connecting...</source>
        <translation>conectando...</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>reproduciendo</translation>
    </message>
    <message>
        <source>waiting..</source>
        <translation>esperando..</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Media ended</source>
        <translation>Fin del medio</translation>
    </message>
    <message>
        <source>Couldn&apos;t open</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>Coudn&apos;t open</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation>Tiempo de conexión agotado</translation>
    </message>
    <message>
        <source>Unsupported File Format</source>
        <translation>Formato de archivo no compatible</translation>
    </message>
    <message>
        <source>Requested Data Is Not Available</source>
        <translation>Los datos solicitados no están disponibles</translation>
    </message>
    <message>
        <source>No stream address in the playlist</source>
        <translation>No hay dirección de flujo en la lista de reproducción</translation>
    </message>
    <message>
        <source>Windows Media (9 or above) is not installed</source>
        <translation>Windows Media (9 o superior) no está instalado</translation>
    </message>
    <message>
        <source>Invalid media address</source>
        <translation>Dirección de medio no válida</translation>
    </message>
    <message>
        <source>The stream broke off: the server stopped sending</source>
        <translation>El flujo se cortó: el servidor dejó de enviar</translation>
    </message>
    <message>
        <source>Cannot open the media: the server stopped sending</source>
        <translation>No se puede abrir el medio: el servidor dejó de enviar</translation>
    </message>
    <message>
        <source>Stopped. Please choose station/track from the list above.</source>
        <translation>Detenido. Elija una emisora o pista de la lista de arriba.</translation>
    </message>
    <message>
        <source>buffering... %1%</source>
        <translation>cargando... %1%</translation>
    </message>
    <message>
        <source>reconnecting in %1 s...</source>
        <translation>reconectando en %1 s...</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Cargando (%1%)</translation>
    </message>
    <message>
        <source>The stream broke off: %1</source>
        <translation>El flujo se cortó: %1</translation>
    </message>
    <message>
        <source>Cannot open the media: %1</source>
        <translation>No se puede abrir el medio: %1</translation>
    </message>
    <message>
        <source>Error: %1 - %2</source>
        <translation>Error: %1 - %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>paused too long: playing from the oldest kept moment</source>
        <translation>pausa demasiado larga: desde lo más antiguo</translation>
    </message>
    <message>
        <source>live again: %1 missed</source>
        <translation>de nuevo en directo: %1 perdido</translation>
    </message>
</context>
<context>
    <name>aerolune::TAddUserStationForm</name>
    <message>
        <source>Add / Edit User Station</source>
        <translation>Añadir / editar emisora propia</translation>
    </message>
    <message>
        <source>Required To Fill :</source>
        <translation>Campos obligatorios :</translation>
    </message>
    <message>
        <source>Stream URL :</source>
        <translation>URL del flujo :</translation>
    </message>
    <message>
        <source>Station Name :</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Genre/Description :</source>
        <translation>Género/descripción :</translation>
    </message>
    <message>
        <source>Not Required / Comments :</source>
        <translation>Opcional / comentarios :</translation>
    </message>
    <message>
        <source>Station URL :</source>
        <translation>Sitio web :</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Comentarios :</translation>
    </message>
    <message>
        <source>Title Code Page :</source>
        <translation>Codificación :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Cirílico (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Occidental (CP1252)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update Station</source>
        <translation>Guardar emisora</translation>
    </message>
    <message>
        <source>Stream URL</source>
        <translation>URL del flujo</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nombre de la emisora</translation>
    </message>
    <message>
        <source>Please fill in: %1.</source>
        <translation>Rellene: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the missing fields</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Do you really want to delete ?</source>
        <translation>¿Seguro que desea eliminarla?</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Plays MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA and HLS streams
(http://, https://, mms://) and .pls, .m3u, .asx playlists</source>
        <translation>Reproduce emisiones MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA y HLS
(http://, https://, mms://) y listas .pls, .m3u, .asx</translation>
    </message>
</context>
<context>
    <name>aerolune::TEqualizerForm</name>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Agudos</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Clásica</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preajuste:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Equalizer band %1 Hz</source>
        <translation>Banda del ecualizador %1 Hz</translation>
    </message>
    <message>
        <source>Save as Preset...</source>
        <translation>Guardar como preajuste...</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Guardar como preajuste</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <source>This name cannot be used for a preset, or there are too many presets.</source>
        <translation>Este nombre no se puede usar para un preajuste, o hay demasiados preajustes.</translation>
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
        <translation>Tráileres</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Add To Favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Remove From Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Editar..</translation>
    </message>
    <message>
        <source>Remove..</source>
        <translation>Eliminar..</translation>
    </message>
    <message>
        <source>Search stations (Ctrl+F)</source>
        <translation>Buscar emisoras (Ctrl+F)</translation>
    </message>
    <message>
        <source>Add New Station..</source>
        <translation>Nueva emisora..</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>TV player</source>
        <translation>Reproductor de TV</translation>
    </message>
    <message>
        <source>Broken Movie icons? Apple QuickTime is required to view MovieTrailers</source>
        <translation>¿Faltan imágenes? Los tráileres necesitan Apple QuickTime</translation>
    </message>
    <message>
        <source>Download Here!</source>
        <translation>¡Descárguelo aquí!</translation>
    </message>
    <message>
        <source>Trailers</source>
        <translation>Tráileres</translation>
    </message>
    <message>
        <source>Trailer player</source>
        <translation>Reproductor de tráileres</translation>
    </message>
    <message>
        <source>visit official site.</source>
        <translation>visitar el sitio oficial.</translation>
    </message>
    <message>
        <source>Leave Your Feedback</source>
        <translation>Enviar opinión</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play :</source>
        <translation>Inicio :</translation>
    </message>
    <message>
        <source>Stop :</source>
        <translation>Parar :</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volumen :</translation>
    </message>
    <message>
        <source>The radio catalogue could not be loaded.</source>
        <translation>No se pudo cargar el catálogo de radio.</translation>
    </message>
    <message>
        <source>Station :</source>
        <translation>Emisora :</translation>
    </message>
    <message>
        <source>Genres / Description :</source>
        <translation>Géneros / descripción :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Descripción :</translation>
    </message>
    <message>
        <source>Trailer :</source>
        <translation>Tráiler :</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se pudieron guardar los ajustes.</translation>
    </message>
    <message>
        <source>Your favorites and stations could not be saved.</source>
        <translation>No se pudieron guardar sus favoritos y emisoras.</translation>
    </message>
    <message>
        <source>Aerolune Playing Now:</source>
        <translation>Aerolune está reproduciendo:</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Escuchado recientemente</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>The song history could not be saved.</source>
        <translation>No se pudo guardar el historial de canciones.</translation>
    </message>
    <message>
        <source>Welcome To Aerolune!</source>
        <translation>¡Bienvenido a Aerolune!</translation>
    </message>
    <message>
        <source>Internet Radio, Music, TV Streams Media Player</source>
        <translation>Radio por Internet, música y TV en un solo reproductor</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a status row read aloud: its name, its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Radio categories</source>
        <translation>Categorías de radio</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Buscar emisoras</translation>
    </message>
    <message>
        <source>Type a station name or genre; the results appear in the station list</source>
        <translation>Escriba el nombre o el género de una emisora; los resultados aparecen en la lista de emisoras</translation>
    </message>
    <message>
        <source>Radio stations</source>
        <translation>Emisoras de radio</translation>
    </message>
    <message>
        <source>TV categories</source>
        <translation>Categorías de TV</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Canales de TV</translation>
    </message>
    <message>
        <source>Trailer categories</source>
        <translation>Categorías de tráileres</translation>
    </message>
    <message>
        <source>Visit the official site</source>
        <translation>Visitar el sitio oficial</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Estado de la reproducción</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volumen en porcentaje</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Status :</source>
        <comment>status row, narrow</comment>
        <translation>Estado :</translation>
    </message>
    <message>
        <source>Station :</source>
        <comment>status row, narrow</comment>
        <translation>Radio :</translation>
    </message>
    <message>
        <source>Song :</source>
        <comment>status row, narrow</comment>
        <translation>Tema :</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Guardar esta canción</translation>
    </message>
    <message>
        <source>Record Every Song</source>
        <translation>Grabar cada canción</translation>
    </message>
    <message>
        <source>Recording every song</source>
        <translation>Grabando cada canción</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>The song is saved when it ends</source>
        <translation>La canción se guardará cuando termine</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardada</translation>
    </message>
    <message>
        <source>Nothing of this song is kept.</source>
        <translation>No se conserva nada de esta canción.</translation>
    </message>
    <message>
        <source>This station&apos;s songs cannot be saved as it sends them.</source>
        <translation>Las canciones de esta emisora no se pueden guardar tal como las envía.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Guardada: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardada: %1</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>El disco está lleno: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2).</source>
        <translation>No se puede escribir en la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>Position in what was kept</source>
        <translation>Posición en lo guardado</translation>
    </message>
    <message>
        <source>Drag or step back and forward in the station&apos;s last minutes</source>
        <translation>Arrastrar o moverse atrás y adelante en los últimos minutos de la emisora</translation>
    </message>
    <message>
        <source>Behind live</source>
        <translation>Retraso respecto al directo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Volver al directo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>Other Time...</source>
        <translation>Otro tiempo...</translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Cancelar el temporizador</translation>
    </message>
    <message>
        <source>Stop playing after (90s, 30m, 1h; a plain number is minutes):</source>
        <translation>Detener la reproducción tras (90s, 30m, 1h; un número solo son minutos):</translation>
    </message>
    <message>
        <source>This is not a time for the sleep timer: %1</source>
        <translation>Esto no es un tiempo para el temporizador: %1</translation>
    </message>
    <message>
        <source>Sleep in %1</source>
        <translation>Apagado en %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>It is %1: %2</source>
        <translation>Son las %1: %2</translation>
    </message>
    <message>
        <source>the alarm tone</source>
        <translation>el tono de alarma</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>The alarm tone plays instead; the station is tried again.</source>
        <translation>Suena el tono de alarma en su lugar; se vuelve a intentar la emisora.</translation>
    </message>
    <message>
        <source>Snooze Alarm (9 minutes)</source>
        <translation>Posponer la alarma (9 minutos)</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Detener la alarma</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>The station did not play (%1).</source>
        <translation>La emisora no sonó (%1).</translation>
    </message>
    <message>
        <source>The alarm&apos;s station is not in the catalogue or your stations.</source>
        <translation>La emisora de la alarma no está en el catálogo ni en sus emisoras.</translation>
    </message>
    <message>
        <source>The station directory did not give the alarm&apos;s station (%1).</source>
        <translation>El directorio de emisoras no dio la emisora de la alarma (%1).</translation>
    </message>
    <message>
        <source>no such station</source>
        <translation>no existe esa emisora</translation>
    </message>
    <message>
        <source>the station directory is switched off</source>
        <translation>el directorio de emisoras está desactivado</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Ecualizador</translation>
    </message>
</context>
<context>
    <name>aerolune::TLeaveFeedbackForm</name>
    <message>
        <source>Message sent, Thank You For Feedback!</source>
        <translation>Mensaje enviado. ¡Gracias por su opinión!</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check your Internet Connection and try again.</source>
        <translation>No se pudo enviar su mensaje. Compruebe su conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation>Enviar opinión</translation>
    </message>
    <message>
        <source>Your Name :</source>
        <translation>Su nombre :</translation>
    </message>
    <message>
        <source>Your Email :</source>
        <translation>Su correo :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Comentario :</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar opinión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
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
        <translation>Tiempo de inicio en segundos</translation>
    </message>
    <message>
        <source>Last played address</source>
        <translation>Última dirección reproducida</translation>
    </message>
</context>
<context>
    <name>aerolune::TMediaPlayerOldVersionDialogForm</name>
    <message>
        <source>Aerolune Warning Message</source>
        <translation>Aviso de Aerolune</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>To play Aerolune TV channels the video player library libmpv is needed, and it could not be loaded.
Install the Debian package libmpv2 (sudo apt install libmpv2), then start Aerolune again:</source>
        <translation>Para ver los canales de TV de Aerolune se necesita la biblioteca de vídeo libmpv, pero no se pudo cargar.
Instale el paquete de Debian libmpv2 (sudo apt install libmpv2) y vuelva a iniciar Aerolune:</translation>
    </message>
</context>
<context>
    <name>aerolune::TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Switch Radio Section</source>
        <translation>Mostrar la sección Radio</translation>
    </message>
    <message>
        <source>Switch TV Section</source>
        <translation>Mostrar la sección TV</translation>
    </message>
    <message>
        <source>Switch Movie Trailers Section</source>
        <translation>Mostrar la sección Tráileres</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Show Song Name in System Tray</source>
        <translation>Canción en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Reconnect when a station drops</source>
        <translation>Reconectar si se corta la emisora</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8:</source>
        <translation>Títulos que no están en UTF-8:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Cirílico (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Occidental (CP1252)</translation>
    </message>
    <message>
        <source>Station Directory</source>
        <translation>Directorio de emisoras</translation>
    </message>
    <message>
        <source>Search the online station directory</source>
        <translation>Buscar en el directorio en línea</translation>
    </message>
    <message>
        <source>Directory address (empty: found automatically):</source>
        <translation>Dirección del directorio (vacía: automática):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The directory address must be an http:// or https:// address.</source>
        <translation>La dirección del directorio debe empezar por http:// o https://.</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Páginas de opciones</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8</source>
        <translation>Títulos que no están en UTF-8</translation>
    </message>
    <message>
        <source>Directory address</source>
        <translation>Dirección del directorio</translation>
    </message>
    <message>
        <source>Empty: found automatically</source>
        <translation>Vacía: se busca automáticamente</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Aerolune %1</source>
        <translation>Aerolune %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Aerolune developers</source>
        <translation>Copyright (C) 2026 Los desarrolladores de Aerolune</translation>
    </message>
    <message>
        <source>License: GPL-3.0-or-later</source>
        <translation>Licencia: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Free software: you may redistribute it and change it under the GNU General Public License, version 3 or later. There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Software libre: puede redistribuirlo y modificarlo según la GNU General Public License, versión 3 o posterior. NO HAY GARANTÍA, en la medida permitida por la ley.</translation>
    </message>
    <message>
        <source>Folder for saved songs (empty: your music folder):</source>
        <translation>Carpeta para las canciones guardadas (vacío: su carpeta de música):</translation>
    </message>
    <message>
        <source>Folder for saved songs</source>
        <translation>Carpeta para las canciones guardadas</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind (0: none):</source>
        <translation>Minutos guardados para pausar y retroceder (0: ninguno):</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind</source>
        <translation>Minutos guardados para pausar y retroceder</translation>
    </message>
    <message>
        <source>The alarm time is not a time of day (HH:MM): %1</source>
        <translation>La hora de la alarma no es una hora del día (HH:MM): %1</translation>
    </message>
    <message>
        <source>The alarm days are not weekdays 1 to 7: %1</source>
        <translation>Los días de la alarma no son días de la semana del 1 al 7: %1</translation>
    </message>
    <message>
        <source>The alarm has no station.</source>
        <translation>La alarma no tiene emisora.</translation>
    </message>
    <message>
        <source>The alarm volume is not 0 to 100: %1</source>
        <translation>El volumen de la alarma no está entre 0 y 100: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Wake me with the radio</source>
        <translation>Despertarme con la radio</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Hora de la alarma</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Station (a favorite, a station number or address):</source>
        <translation>Emisora (un favorito, un número de emisora o una dirección):</translation>
    </message>
    <message>
        <source>Alarm station</source>
        <translation>Emisora de la alarma</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Volumen de la alarma</translation>
    </message>
    <message>
        <source>Playing now: %1</source>
        <translation>Sonando ahora: %1</translation>
    </message>
    <message>
        <source>The alarm rings while Aerolune runs, with its window open or only in the tray. A computer that is asleep (suspended) cannot wake Aerolune: keep it awake for the alarm.</source>
        <translation>La alarma suena mientras Aerolune se ejecuta, con la ventana abierta o solo en la bandeja. Un equipo suspendido no puede despertar a Aerolune: manténgalo despierto para la alarma.</translation>
    </message>
    <message>
        <source>The alarm is off: %1</source>
        <translation>La alarma está desactivada: %1</translation>
    </message>
    <message>
        <source>Even out loudness between stations</source>
        <translation>Igualar el volumen entre emisoras</translation>
    </message>
</context>
<context>
    <name>aerolune::TPlayerForm</name>
    <message>
        <source>PlayerForm</source>
        <translation>Reproductor</translation>
    </message>
</context>
<context>
    <name>aerolune::VideoModuleLoader</name>
    <message>
        <source>The TV player could not be loaded.</source>
        <translation>No se pudo cargar el reproductor de TV.</translation>
    </message>
    <message>
        <source>The trailer player could not be loaded.</source>
        <translation>No se pudo cargar el reproductor de tráileres.</translation>
    </message>
    <message>
        <source>%1 is part of the aerolune package; reinstall it (sudo apt install --reinstall aerolune).</source>
        <translation>%1 forma parte del paquete aerolune; vuelva a instalarlo (sudo apt install --reinstall aerolune).</translation>
    </message>
</context>
<context>
    <name>aerolune::main</name>
    <message>
        <source>The settings file could not be written.</source>
        <translation>No se pudo escribir el archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>aerolune::platform::MediaPlayerControl</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
</TS>
