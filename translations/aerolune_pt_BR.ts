<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Main window</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Show this list</source>
        <translation>Mostrar esta lista</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Buscar estações</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Ir para o controle seguinte ou anterior</translation>
    </message>
    <message>
        <source>Tab bar</source>
        <translation>Barra de abas</translation>
    </message>
    <message>
        <source>Show the tab before or after</source>
        <translation>Mostrar a aba anterior ou seguinte</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Play the selected item</source>
        <translation>Tocar o item selecionado</translation>
    </message>
    <message>
        <source>Lists and trees</source>
        <translation>Listas e árvores</translation>
    </message>
    <message>
        <source>Play the selected item, or stop what plays</source>
        <translation>Tocar o item selecionado ou parar o que está tocando</translation>
    </message>
    <message>
        <source>Station list</source>
        <translation>Lista de estações</translation>
    </message>
    <message>
        <source>Open the station&apos;s menu</source>
        <translation>Abrir o menu da estação</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Minhas estações</translation>
    </message>
    <message>
        <source>Remove the selected station</source>
        <translation>Excluir a estação selecionada</translation>
    </message>
    <message>
        <source>Search box</source>
        <translation>Caixa de busca</translation>
    </message>
    <message>
        <source>Leave the search, back to the tree</source>
        <translation>Sair da busca e voltar à árvore</translation>
    </message>
    <message>
        <source>Status rows</source>
        <translation>Linhas de estado</translation>
    </message>
    <message>
        <source>Copy the chosen row (the song when none)</source>
        <translation>Copiar a linha escolhida (senão, a música)</translation>
    </message>
    <message>
        <source>Volume slider</source>
        <translation>Controle de volume</translation>
    </message>
    <message>
        <source>Change the volume</source>
        <translation>Mudar o volume</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Tocadas recentemente</translation>
    </message>
    <message>
        <source>Copy the selected titles</source>
        <translation>Copiar os títulos selecionados</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <source>Close Aerolune when no control has the focus (your settings are saved)</source>
        <translation>Fechar o Aerolune quando nenhum controle tem o foco (suas configurações são salvas)</translation>
    </message>
    <message>
        <source>Save the song being heard</source>
        <translation>Salvar a música que está tocando</translation>
    </message>
    <message>
        <source>Record every song on or off</source>
        <translation>Ligar ou desligar a gravação de todas as músicas</translation>
    </message>
    <message>
        <source>While a station plays</source>
        <translation>Enquanto uma estação toca</translation>
    </message>
    <message>
        <source>Pause, and go on where it was paused</source>
        <translation>Pausar e continuar de onde parou</translation>
    </message>
    <message>
        <source>Go back 10 seconds</source>
        <translation>Voltar 10 segundos</translation>
    </message>
    <message>
        <source>Go forward 10 seconds</source>
        <translation>Avançar 10 segundos</translation>
    </message>
    <message>
        <source>Go back 60 seconds</source>
        <translation>Voltar 60 segundos</translation>
    </message>
    <message>
        <source>Go forward 60 seconds</source>
        <translation>Avançar 60 segundos</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Voltar ao vivo</translation>
    </message>
</context>
<context>
    <name>MediaPlayerControl</name>
    <message>
        <source>the server did not answer in time</source>
        <translation>o servidor não respondeu a tempo</translation>
    </message>
    <message>
        <source>the stream was not found on the server</source>
        <translation>o stream não foi encontrado no servidor</translation>
    </message>
    <message>
        <source>the server refused access to the stream</source>
        <translation>o servidor recusou o acesso ao stream</translation>
    </message>
    <message>
        <source>the server reported an error</source>
        <translation>o servidor informou um erro</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>não foi possível conectar ao servidor</translation>
    </message>
    <message>
        <source>the file was not found</source>
        <translation>o arquivo não foi encontrado</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>the stream is in a format the player cannot play</source>
        <translation>o stream está em um formato que o player não consegue reproduzir</translation>
    </message>
    <message>
        <source>no sound output could be opened</source>
        <translation>não foi possível abrir nenhuma saída de som</translation>
    </message>
    <message>
        <source>the address holds nothing to play</source>
        <translation>o endereço não contém nada para reproduzir</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>a conexão caiu</translation>
    </message>
    <message>
        <source>the media could not be opened</source>
        <translation>não foi possível abrir a mídia</translation>
    </message>
</context>
<context>
    <name>TVMovieTrailers</name>
    <message>
        <source>the clip could not be played</source>
        <translation>não foi possível reproduzir o vídeo</translation>
    </message>
    <message>
        <source>the clip could not be loaded</source>
        <translation>não foi possível carregar o vídeo</translation>
    </message>
    <message>
        <source>the clip&apos;s download broke off</source>
        <translation>o download do vídeo foi interrompido</translation>
    </message>
    <message>
        <source>loading the clip was cancelled</source>
        <translation>o carregamento do vídeo foi cancelado</translation>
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
        <translation>Antigas</translation>
    </message>
    <message>
        <source>80s</source>
        <translation>Anos 80</translation>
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
        <translation>Eletrônica</translation>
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
        <translation>Alternativo</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Universitária</translation>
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
        <translation>Clássica</translation>
    </message>
    <message>
        <source>Contemporary</source>
        <translation>Contemporânea</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Ópera</translation>
    </message>
    <message>
        <source>Symphonic</source>
        <translation>Sinfônica</translation>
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
        <translation>Gospel</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>Cristã</translation>
    </message>
    <message>
        <source>Chill</source>
        <translation>Chill</translation>
    </message>
    <message>
        <source>Spoken</source>
        <translation>Falada</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Comedy</source>
        <translation>Comédia</translation>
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
        <translation>Europeia</translation>
    </message>
    <message>
        <source>Middle Eastern</source>
        <translation>Oriente Médio</translation>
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
        <translation>Russa</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turca</translation>
    </message>
    <message>
        <source>Polskie</source>
        <translation>Polonesa</translation>
    </message>
    <message>
        <source>Other/Mixed</source>
        <translation>Outros/Misto</translation>
    </message>
    <message>
        <source>Eclectic</source>
        <translation>Eclética</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Variados</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notícias</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Negócios</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Documentários</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Variedades</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Cultura</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educação</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Infantil</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Ciência</translation>
    </message>
    <message>
        <source>Legislative</source>
        <translation>Legislativo</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasia</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Ficção científica</translation>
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
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>O que faz</translation>
    </message>
    <message>
        <source>Any other key</source>
        <translation>Qualquer outra tecla</translation>
    </message>
</context>
<context>
    <name>aerolune::Messages</name>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [1]</source>
        <translation>Erro de conexão com o servidor. Verifique sua conexão com a Internet [1]</translation>
    </message>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [2] </source>
        <translation>Erro de conexão com o servidor. Verifique sua conexão com a Internet [2] </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>An incorrect version of BASS.DLL was loaded</source>
        <translation>Foi carregada uma versão incorreta do BASS.DLL</translation>
    </message>
    <message>
        <source>Can&apos;t initialize device</source>
        <translation>Não foi possível inicializar o dispositivo</translation>
    </message>
    <message>
        <source>(error code: %1)</source>
        <translation>(código de erro: %1)</translation>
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
        <translation>Busca</translation>
    </message>
    <message>
        <source>Station directory</source>
        <translation>Diretório de estações</translation>
    </message>
    <message>
        <source>The station directory cannot be reached; showing the last results found.</source>
        <translation>Não foi possível acessar o diretório de estações; mostrando os últimos resultados encontrados.</translation>
    </message>
    <message>
        <source>The station directory sent a damaged reply.</source>
        <translation>O diretório de estações enviou uma resposta danificada.</translation>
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
        <translation>Minhas estações</translation>
    </message>
    <message>
        <source> Radio Station Already In Favorites!</source>
        <translation> Esta estação já está nos favoritos!</translation>
    </message>
</context>
<context>
    <name>aerolune::RecentlyPlayedWindow</name>
    <message>
        <source>Recently Played</source>
        <translation>Tocadas recentemente</translation>
    </message>
    <message>
        <source>Copy Title	Ctrl+C</source>
        <translation>Copiar título	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy Time, Station and Title</source>
        <translation>Copiar hora, estação e título</translation>
    </message>
    <message>
        <source>Songs played</source>
        <translation>Músicas tocadas</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Salvar esta música</translation>
    </message>
    <message>
        <source>Open the Saved Song</source>
        <translation>Abrir a música salva</translation>
    </message>
</context>
<context>
    <name>aerolune::RollUpPanel</name>
    <message>
        <source>Roll up</source>
        <translation>Recolher</translation>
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
        <translation>O Aerolune já está em execução; a linha de comando foi passada a ele.</translation>
    </message>
    <message>
        <source>Aerolune is already running but did not answer: %1</source>
        <translation>O Aerolune já está em execução, mas não respondeu: %1</translation>
    </message>
    <message>
        <source>There is no session bus and no XDG_RUNTIME_DIR: another Aerolune of this user may be running.</source>
        <translation>Não há barramento de sessão nem XDG_RUNTIME_DIR: outro Aerolune deste usuário pode estar em execução.</translation>
    </message>
    <message>
        <source>%1: only for a new start; the running Aerolune keeps its own.</source>
        <translation>%1: só para um novo início; o Aerolune em execução mantém os seus.</translation>
    </message>
</context>
<context>
    <name>aerolune::SleepInhibitor</name>
    <message>
        <source>Playing media</source>
        <translation>Reproduzindo mídia</translation>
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
        <translation>Estação</translation>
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
        <translation>Não foi possível ler a playlist &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a playlist.</source>
        <translation>O arquivo &quot;%1&quot; é grande demais para uma playlist.</translation>
    </message>
    <message>
        <source>No station address was found in the playlist file &quot;%1&quot;.</source>
        <translation>Nenhum endereço de estação foi encontrado na playlist &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the address of a local file.</source>
        <translation>&quot;%1&quot; não é o endereço de um arquivo local.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: give an http, https or mms address or a playlist file.</source>
        <translation>Não é possível tocar &quot;%1&quot;: informe um endereço http, https ou mms ou uma playlist.</translation>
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
        <translation>tocando</translation>
    </message>
    <message>
        <source>waiting..</source>
        <translation>aguardando..</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Tocando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Media ended</source>
        <translation>Mídia encerrada</translation>
    </message>
    <message>
        <source>Couldn&apos;t open</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>Coudn&apos;t open</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation>Tempo de conexão esgotado</translation>
    </message>
    <message>
        <source>Unsupported File Format</source>
        <translation>Formato de arquivo não suportado</translation>
    </message>
    <message>
        <source>Requested Data Is Not Available</source>
        <translation>Os dados solicitados não estão disponíveis</translation>
    </message>
    <message>
        <source>No stream address in the playlist</source>
        <translation>Nenhum endereço de stream na playlist</translation>
    </message>
    <message>
        <source>Windows Media (9 or above) is not installed</source>
        <translation>O Windows Media (9 ou superior) não está instalado</translation>
    </message>
    <message>
        <source>Invalid media address</source>
        <translation>Endereço de mídia inválido</translation>
    </message>
    <message>
        <source>The stream broke off: the server stopped sending</source>
        <translation>O stream caiu: o servidor parou de enviar</translation>
    </message>
    <message>
        <source>Cannot open the media: the server stopped sending</source>
        <translation>Não é possível abrir a mídia: o servidor parou de enviar</translation>
    </message>
    <message>
        <source>Stopped. Please choose station/track from the list above.</source>
        <translation>Parado. Escolha uma estação ou faixa na lista acima.</translation>
    </message>
    <message>
        <source>buffering... %1%</source>
        <translation>carregando... %1%</translation>
    </message>
    <message>
        <source>reconnecting in %1 s...</source>
        <translation>reconectando em %1 s...</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Carregando (%1%)</translation>
    </message>
    <message>
        <source>The stream broke off: %1</source>
        <translation>O stream caiu: %1</translation>
    </message>
    <message>
        <source>Cannot open the media: %1</source>
        <translation>Não é possível abrir a mídia: %1</translation>
    </message>
    <message>
        <source>Error: %1 - %2</source>
        <translation>Erro: %1 - %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>paused too long: playing from the oldest kept moment</source>
        <translation>pausa longa demais: do momento mais antigo</translation>
    </message>
    <message>
        <source>live again: %1 missed</source>
        <translation>ao vivo de novo: %1 perdido</translation>
    </message>
</context>
<context>
    <name>aerolune::TAddUserStationForm</name>
    <message>
        <source>Add / Edit User Station</source>
        <translation>Adicionar / editar estação própria</translation>
    </message>
    <message>
        <source>Required To Fill :</source>
        <translation>Campos obrigatórios :</translation>
    </message>
    <message>
        <source>Stream URL :</source>
        <translation>URL do stream :</translation>
    </message>
    <message>
        <source>Station Name :</source>
        <translation>Nome :</translation>
    </message>
    <message>
        <source>Genre/Description :</source>
        <translation>Gênero/descrição :</translation>
    </message>
    <message>
        <source>Not Required / Comments :</source>
        <translation>Opcional / comentários :</translation>
    </message>
    <message>
        <source>Station URL :</source>
        <translation>Site :</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Comentários :</translation>
    </message>
    <message>
        <source>Title Code Page :</source>
        <translation>Codificação :</translation>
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
        <translation>Ocidental (CP1252)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update Station</source>
        <translation>Salvar estação</translation>
    </message>
    <message>
        <source>Stream URL</source>
        <translation>URL do stream</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nome da estação</translation>
    </message>
    <message>
        <source>Please fill in: %1.</source>
        <translation>Preencha: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the missing fields</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Do you really want to delete ?</source>
        <translation>Deseja mesmo excluir?</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Plays MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA and HLS streams
(http://, https://, mms://) and .pls, .m3u, .asx playlists</source>
        <translation>Toca streams MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA e HLS
(http://, https://, mms://) e playlists .pls, .m3u, .asx</translation>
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
        <translation>Clássica</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizador</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinição:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Equalizer band %1 Hz</source>
        <translation>Banda do equalizador %1 Hz</translation>
    </message>
    <message>
        <source>Save as Preset...</source>
        <translation>Salvar como predefinição...</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Excluir predefinição</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Salvar como predefinição</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nome da predefinição:</translation>
    </message>
    <message>
        <source>This name cannot be used for a preset, or there are too many presets.</source>
        <translation>Este nome não pode ser usado para uma predefinição, ou há predefinições demais.</translation>
    </message>
</context>
<context>
    <name>aerolune::TForm1</name>
    <message>
        <source>Radio</source>
        <translation>Rádio</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Movie Trailers</source>
        <translation>Trailers</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Add To Favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Remove From Favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Editar..</translation>
    </message>
    <message>
        <source>Remove..</source>
        <translation>Excluir..</translation>
    </message>
    <message>
        <source>Search stations (Ctrl+F)</source>
        <translation>Buscar estações (Ctrl+F)</translation>
    </message>
    <message>
        <source>Add New Station..</source>
        <translation>Nova estação..</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>TV player</source>
        <translation>Player de TV</translation>
    </message>
    <message>
        <source>Broken Movie icons? Apple QuickTime is required to view MovieTrailers</source>
        <translation>Imagens faltando? Os trailers precisam do Apple QuickTime</translation>
    </message>
    <message>
        <source>Download Here!</source>
        <translation>Baixe aqui!</translation>
    </message>
    <message>
        <source>Trailers</source>
        <translation>Trailers</translation>
    </message>
    <message>
        <source>Trailer player</source>
        <translation>Player de trailers</translation>
    </message>
    <message>
        <source>visit official site.</source>
        <translation>visite o site oficial.</translation>
    </message>
    <message>
        <source>Leave Your Feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play :</source>
        <translation>Tocar :</translation>
    </message>
    <message>
        <source>Stop :</source>
        <translation>Parar :</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>The radio catalogue could not be loaded.</source>
        <translation>Não foi possível carregar o catálogo de rádios.</translation>
    </message>
    <message>
        <source>Station :</source>
        <translation>Estação :</translation>
    </message>
    <message>
        <source>Genres / Description :</source>
        <translation>Gêneros / descrição :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Descrição :</translation>
    </message>
    <message>
        <source>Trailer :</source>
        <translation>Trailer :</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Não foi possível salvar as configurações.</translation>
    </message>
    <message>
        <source>Your favorites and stations could not be saved.</source>
        <translation>Não foi possível salvar seus favoritos e estações.</translation>
    </message>
    <message>
        <source>Aerolune Playing Now:</source>
        <translation>Tocando agora no Aerolune:</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Tocadas recentemente</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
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
        <translation>Não foi possível salvar o histórico de músicas.</translation>
    </message>
    <message>
        <source>Welcome To Aerolune!</source>
        <translation>Bem-vindo ao Aerolune!</translation>
    </message>
    <message>
        <source>Internet Radio, Music, TV Streams Media Player</source>
        <translation>Rádio pela Internet, música e TV em um só player</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a status row read aloud: its name, its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Seções</translation>
    </message>
    <message>
        <source>Radio categories</source>
        <translation>Categorias de rádio</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Buscar estações</translation>
    </message>
    <message>
        <source>Type a station name or genre; the results appear in the station list</source>
        <translation>Digite o nome ou o gênero de uma estação; os resultados aparecem na lista de estações</translation>
    </message>
    <message>
        <source>Radio stations</source>
        <translation>Estações de rádio</translation>
    </message>
    <message>
        <source>TV categories</source>
        <translation>Categorias de TV</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Canais de TV</translation>
    </message>
    <message>
        <source>Trailer categories</source>
        <translation>Categorias de trailers</translation>
    </message>
    <message>
        <source>Visit the official site</source>
        <translation>Visitar o site oficial</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Estado da reprodução</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volume em porcentagem</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Limpar a busca</translation>
    </message>
    <message>
        <source>Status :</source>
        <comment>status row, narrow</comment>
        <translation>Estado :</translation>
    </message>
    <message>
        <source>Station :</source>
        <comment>status row, narrow</comment>
        <translation>Rádio :</translation>
    </message>
    <message>
        <source>Song :</source>
        <comment>status row, narrow</comment>
        <translation>Música :</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Salvar esta música</translation>
    </message>
    <message>
        <source>Record Every Song</source>
        <translation>Gravar todas as músicas</translation>
    </message>
    <message>
        <source>Recording every song</source>
        <translation>Gravando todas as músicas</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Gravação parada</translation>
    </message>
    <message>
        <source>The song is saved when it ends</source>
        <translation>A música será salva quando terminar</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Não salva</translation>
    </message>
    <message>
        <source>Nothing of this song is kept.</source>
        <translation>Nada desta música foi guardado.</translation>
    </message>
    <message>
        <source>This station&apos;s songs cannot be saved as it sends them.</source>
        <translation>As músicas desta estação não podem ser salvas como ela as envia.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salva: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salva: %1</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>O disco está cheio: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2).</source>
        <translation>Não é possível gravar na pasta %1 (%2).</translation>
    </message>
    <message>
        <source>Position in what was kept</source>
        <translation>Posição no que foi guardado</translation>
    </message>
    <message>
        <source>Drag or step back and forward in the station&apos;s last minutes</source>
        <translation>Arrastar ou voltar e avançar nos últimos minutos da estação</translation>
    </message>
    <message>
        <source>Behind live</source>
        <translation>Atraso em relação ao vivo</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Voltar ao vivo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Timer para dormir</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>Other Time...</source>
        <translation>Outro tempo...</translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Cancelar o timer</translation>
    </message>
    <message>
        <source>Stop playing after (90s, 30m, 1h; a plain number is minutes):</source>
        <translation>Parar a reprodução após (90s, 30m, 1h; um número sozinho são minutos):</translation>
    </message>
    <message>
        <source>This is not a time for the sleep timer: %1</source>
        <translation>Isto não é um tempo para o timer: %1</translation>
    </message>
    <message>
        <source>Sleep in %1</source>
        <translation>Desligar em %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer para dormir</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>It is %1: %2</source>
        <translation>São %1: %2</translation>
    </message>
    <message>
        <source>the alarm tone</source>
        <translation>o toque do alarme</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>The alarm tone plays instead; the station is tried again.</source>
        <translation>O toque do alarme toca no lugar; a estação é tentada novamente.</translation>
    </message>
    <message>
        <source>Snooze Alarm (9 minutes)</source>
        <translation>Adiar o alarme (9 minutos)</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Parar o alarme</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>The station did not play (%1).</source>
        <translation>A estação não tocou (%1).</translation>
    </message>
    <message>
        <source>The alarm&apos;s station is not in the catalogue or your stations.</source>
        <translation>A estação do alarme não está no catálogo nem nas suas estações.</translation>
    </message>
    <message>
        <source>The station directory did not give the alarm&apos;s station (%1).</source>
        <translation>O diretório de estações não forneceu a estação do alarme (%1).</translation>
    </message>
    <message>
        <source>no such station</source>
        <translation>estação inexistente</translation>
    </message>
    <message>
        <source>the station directory is switched off</source>
        <translation>o diretório de estações está desativado</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizador</translation>
    </message>
</context>
<context>
    <name>aerolune::TLeaveFeedbackForm</name>
    <message>
        <source>Message sent, Thank You For Feedback!</source>
        <translation>Mensagem enviada. Obrigado pela sua opinião!</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check your Internet Connection and try again.</source>
        <translation>Não foi possível enviar sua mensagem. Verifique sua conexão com a Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>Your Name :</source>
        <translation>Seu nome :</translation>
    </message>
    <message>
        <source>Your Email :</source>
        <translation>Seu e-mail :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Comentário :</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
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
        <translation>Tempo de inicialização em segundos</translation>
    </message>
    <message>
        <source>Last played address</source>
        <translation>Último endereço tocado</translation>
    </message>
</context>
<context>
    <name>aerolune::TMediaPlayerOldVersionDialogForm</name>
    <message>
        <source>Aerolune Warning Message</source>
        <translation>Aviso do Aerolune</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>To play Aerolune TV channels the video player library libmpv is needed, and it could not be loaded.
Install the Debian package libmpv2 (sudo apt install libmpv2), then start Aerolune again:</source>
        <translation>Para assistir aos canais de TV do Aerolune é necessária a biblioteca de vídeo libmpv, mas não foi possível carregá-la.
Instale o pacote do Debian libmpv2 (sudo apt install libmpv2) e inicie o Aerolune novamente:</translation>
    </message>
</context>
<context>
    <name>aerolune::TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Switch Radio Section</source>
        <translation>Mostrar a seção Rádio</translation>
    </message>
    <message>
        <source>Switch TV Section</source>
        <translation>Mostrar a seção TV</translation>
    </message>
    <message>
        <source>Switch Movie Trailers Section</source>
        <translation>Mostrar a seção Trailers</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <source>Show Song Name in System Tray</source>
        <translation>Música na área de notificação</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Rádio</translation>
    </message>
    <message>
        <source>Reconnect when a station drops</source>
        <translation>Reconectar se a estação cair</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8:</source>
        <translation>Títulos que não estão em UTF-8:</translation>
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
        <translation>Ocidental (CP1252)</translation>
    </message>
    <message>
        <source>Station Directory</source>
        <translation>Diretório de estações</translation>
    </message>
    <message>
        <source>Search the online station directory</source>
        <translation>Buscar no diretório online</translation>
    </message>
    <message>
        <source>Directory address (empty: found automatically):</source>
        <translation>Endereço do diretório (vazio: automático):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The directory address must be an http:// or https:// address.</source>
        <translation>O endereço do diretório deve começar com http:// ou https://.</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Páginas de opções</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8</source>
        <translation>Títulos que não estão em UTF-8</translation>
    </message>
    <message>
        <source>Directory address</source>
        <translation>Endereço do diretório</translation>
    </message>
    <message>
        <source>Empty: found automatically</source>
        <translation>Vazio: encontrado automaticamente</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Aerolune %1</source>
        <translation>Aerolune %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Aerolune developers</source>
        <translation>Copyright (C) 2026 Os desenvolvedores do Aerolune</translation>
    </message>
    <message>
        <source>License: GPL-3.0-or-later</source>
        <translation>Licença: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Free software: you may redistribute it and change it under the GNU General Public License, version 3 or later. There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Software livre: você pode redistribuí-lo e modificá-lo sob a GNU General Public License, versão 3 ou posterior. NÃO HÁ GARANTIA, na medida permitida pela lei.</translation>
    </message>
    <message>
        <source>Folder for saved songs (empty: your music folder):</source>
        <translation>Pasta das músicas salvas (vazio: sua pasta de músicas):</translation>
    </message>
    <message>
        <source>Folder for saved songs</source>
        <translation>Pasta das músicas salvas</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind (0: none):</source>
        <translation>Minutos guardados para pausar e voltar (0: nenhum):</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind</source>
        <translation>Minutos guardados para pausar e voltar</translation>
    </message>
    <message>
        <source>The alarm time is not a time of day (HH:MM): %1</source>
        <translation>A hora do alarme não é uma hora do dia (HH:MM): %1</translation>
    </message>
    <message>
        <source>The alarm days are not weekdays 1 to 7: %1</source>
        <translation>Os dias do alarme não são dias da semana de 1 a 7: %1</translation>
    </message>
    <message>
        <source>The alarm has no station.</source>
        <translation>O alarme não tem estação.</translation>
    </message>
    <message>
        <source>The alarm volume is not 0 to 100: %1</source>
        <translation>O volume do alarme não está entre 0 e 100: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Wake me with the radio</source>
        <translation>Acordar-me com o rádio</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Hora do alarme</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dias:</translation>
    </message>
    <message>
        <source>Station (a favorite, a station number or address):</source>
        <translation>Estação (um favorito, um número de estação ou endereço):</translation>
    </message>
    <message>
        <source>Alarm station</source>
        <translation>Estação do alarme</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Volume do alarme</translation>
    </message>
    <message>
        <source>Playing now: %1</source>
        <translation>Tocando agora: %1</translation>
    </message>
    <message>
        <source>The alarm rings while Aerolune runs, with its window open or only in the tray. A computer that is asleep (suspended) cannot wake Aerolune: keep it awake for the alarm.</source>
        <translation>O alarme toca enquanto o Aerolune está em execução, com a janela aberta ou só na bandeja. Um computador suspenso não pode acordar o Aerolune: mantenha-o acordado para o alarme.</translation>
    </message>
    <message>
        <source>The alarm is off: %1</source>
        <translation>O alarme está desligado: %1</translation>
    </message>
    <message>
        <source>Even out loudness between stations</source>
        <translation>Igualar o volume entre as estações</translation>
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
        <translation>Não foi possível carregar o player de TV.</translation>
    </message>
    <message>
        <source>The trailer player could not be loaded.</source>
        <translation>Não foi possível carregar o player de trailers.</translation>
    </message>
    <message>
        <source>%1 is part of the aerolune package; reinstall it (sudo apt install --reinstall aerolune).</source>
        <translation>%1 faz parte do pacote aerolune; reinstale-o (sudo apt install --reinstall aerolune).</translation>
    </message>
</context>
<context>
    <name>aerolune::main</name>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Não foi possível gravar o arquivo de configurações.</translation>
    </message>
</context>
<context>
    <name>aerolune::platform::MediaPlayerControl</name>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
</TS>
